/*
 * Sells one decoration step. A tap pays through DecorManager, or opens the EarnDiamonds popup if
 * the payment is refused; after a payment potions fly to the price tag, and then kDecorBegin goes
 * out with the step. A step that was already paid skips the flight. InitStep supplies the room and
 * step that all of this reads, so it must come before the first tap.
 */
#include "home/decor/view/decor_item.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "foundation/widgets/fly_icons.h"
#include "home/decor/decor_manager.h"
#include "home/decor/screens/decor_popups.h"

namespace orvane {
namespace {

constexpr double kPopSeconds = 0.2;
constexpr double kPopStagger = 0.1;
constexpr float kPopOvershoot = 0.8f;
constexpr int kPotionCount = 5;
constexpr double kPotionGap = 0.06;
constexpr double kPotionFlight = 0.7;
constexpr double kPauseAfterPotions = 0.78;

}  // namespace

void DecorItem::InitStep(int room, DecorStep offered) {
  room_ = room;
  step = std::move(offered);
  iconImage->SetPicture(step.icon);
  // A claimed step costs nothing more, so its tag reads 0.
  diamondText->SetNumber(IsPaid() ? 0 : step.potion);
}

void DecorItem::OnShown() {
  Node& tag = node().Child(0);
  Node& picture = node().Child(1);
  // Tweens left over from HideItem would pull the scales back towards 0 while the new ones raise
  // them.
  StopTweens(tag);
  StopTweens(picture);
  tag.SetScale({0, 1});
  picture.SetScale(0);
  ScaleTo(picture, 1, kPopSeconds).With(Ease::kOutBack, kPopOvershoot);
  ScaleTo(tag, 1, kPopSeconds).With(Ease::kOutBack, kPopOvershoot).Delay(kPopStagger);
}

void DecorItem::HideItem() {
  ScaleTo(node().Child(0), {0, 1}, kPopSeconds).With(Ease::kInBack, kPopOvershoot);
  // The node is hidden from the picture's tween because that one ends last, at 0.3 s; the tag is
  // done at 0.2 s, and hiding then would cut the picture short.
  ScaleTo(node().Child(1), 0, kPopSeconds).With(Ease::kInBack, kPopOvershoot).Delay(kPopStagger).Then([this] {
    node().Hide();
  });
}

void DecorItem::OnStarted() { node().Get<Button>().OnClick(this, &DecorItem::OnOkEvent); }

bool DecorItem::IsPaid() const { return DecorManager::Instance().room(room_).steps[step.name].isClaim; }

void DecorItem::OnOkEvent() {
  if (isTouch) return;
  AudioManger::PlaySoundAndHit("button");
  const bool paid_before = IsPaid();  // In a run that ended before the reveal did.
  // PayStep runs only for an unpaid step, so a resumed one is not charged again. A refusal returns
  // before isTouch is set, which leaves the button ready for another try.
  if (!paid_before && !DecorManager::Instance().PayStep(room_, step)) {
    return OpenPopup<EarnDiamonds>(EarnDiamonds::kPath).SetIsDecor(true);
  }
  isTouch = true;
  node().Get<Button>().SetEnabled(false);
  EventManager::TriggerEvent(events::kHideBackBtn);
  if (paid_before) {
    BeginReveal();
  } else {
    FlyPotion();
  }
}

Task DecorItem::FlyPotion() {
  // Named: a temporary that owns strings is destroyed twice inside a coroutine.
  const CurveFlight flight{.icon = std::string(kPotionPath),
                           .from = Global().diamondPos,
                           .to = diamondText->node().world_position(),
                           .bends = {{{-2, -1}, {-2, -2}}},
                           .count = kPotionCount,
                           .gap = kPotionGap,
                           .seconds = kPotionFlight,
                           .arrival_sound = "gem_click"};
  FlyAlongCurve(*this, flight);
  // The wait is 5 * 0.06 + 0.78 = 1.08 s. The fifth potion leaves after four gaps and lands at
  // 0.24 + 0.7 = 0.94 s, so the reveal starts just after it.
  co_await Seconds(kPotionCount * kPotionGap + kPauseAfterPotions);
  BeginReveal();
}

void DecorItem::BeginReveal() {
  isTouch = false;
  EventManager::TriggerEvent(events::kDecorBegin, step);
}

}  // namespace orvane
