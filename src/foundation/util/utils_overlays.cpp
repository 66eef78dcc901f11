/*
 * Spawns the toasts, bubbles and flying rewards that lie over a screen. Toasts go under UIRoot2 by
 * way of OpenToast, bubbles under the caller's parent. FlyCoin and FlyExp each start two separate
 * animations: icons that fly to a counter, and a "+amount" that raises the event when its own
 * float ends, without waiting for the icons.
 */
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_tips.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/fly_icons.h"

namespace orvane::Utils {
namespace {

constexpr float kFlyingIconScale = 0.6f;

// A toast type brings its own prefab path as kPath and takes its text through SetText once it is
// spawned.
template <class Toast>
Toast& OpenToast(Wording text) {
  AudioManger::PlaySoundAndHit("button");
  auto& toast = Spawn<Toast>(Toast::kPath, Global().UIRoot2);
  toast.SetText(std::move(text));
  return toast;
}

/// Floats "+amount" up from a world position, and then raises `counted`.
void FloatAmount(Vec2 from, int amount, GameEvent<> counted) {
  // Leaves before the event is set up, so an amount of 0 raises nothing, though the caller's icons
  // still fly.
  if (amount <= 0) return;
  Node& label = Spawn("game_prefabs/coinText", Global().UIRoot2);
  label.SetWorldPosition(from);
  FloatAmountText(label, amount, {}, [counted] { EventManager::TriggerEvent(counted); });
}

}  // namespace

float GetSafeTop() {
  const Insets unsafe = SafeAreaInsets();
  // The ratio of widths turns pixels into design units: at twice the design width, 90 pixels of
  // insets count as 45. Top and bottom are added together.
  SafeInsetTop = ConfigData::designWidth / ScreenPixels().x * (unsafe.top + unsafe.bottom);
  return SafeInsetTop;
}

void ShowGuideTip(Wording text) { OpenGuideTip(std::move(text)); }

GuideTip& OpenGuideTip(Wording text) { return OpenToast<GuideTip>(std::move(text)); }

void ShowGuideTip2(Wording text) { OpenToast<ShowTextCtrl>(std::move(text)).node().SetLocalPosition({0, -50}); }

ShowBoxes& ShowRewardBox(const std::vector<RewardStep>& list, NodeRef parent) {
  auto& bubble = Spawn<ShowBoxes>(ShowBoxes::kPath, parent);
  bubble.SetReward(list);
  return bubble;
}

ShowTextObj& ShowBoxText(Wording text, NodeRef parent) {
  auto& bubble = Spawn<ShowTextObj>("Assets/Module/pass/Prefabs/showTextObj", parent);
  bubble.ShowText(std::move(text));
  return bubble;
}

void FloatAmountText(Node& text, int amount, const AmountFloat& how, Callback then) {
  text.Get<Label>().SetText(fmt::format("+{}", amount));
  text.SetAlpha(0);
  text.SetScale(how.start_scale);
  // Insert takes times from the start of the timeline, so the parts overlap. By default the label
  // grows and fades in until 0.3, rises until 1.0 and fades out from 0.7 to 1.0. The fade-in
  // should end before `fade_out_at`, as both drive the same alpha.
  Sequence(text)
      .Insert(how.rise_at, MoveBy(text, {0, how.rise}, how.rise_seconds))
      .Insert(0, ScaleTo(text, how.scale, how.grow))
      .Insert(0, FadeTo(text, 1, how.fade_in))
      .Insert(how.fade_out_at, FadeTo(text, 0, how.fade_out))
      .Then([text = Handle<Node>(text), then = std::move(then)] {
        // The label goes first, so `then` must not count on it.
        text->Destroy();
        if (then) then();
      });
}

void FlyCoin(Vec2 from, int amount) {
  AudioManger::PlaySound("coin_appear");
  FloatAmount(from, amount, events::kChangeCoin);
  FlyIcons(SceneOwner(),
           {.icon = "game_prefabs/coin", .from = from, .to = Global().coinPos, .scale = kFlyingIconScale});
}

void FlyExp(Vec2 from, int amount) {
  FloatAmount(from, amount, events::kChangeExp);
  FlyIcons(SceneOwner(), {.icon = "game_prefabs/expobj",
                          .from = from,
                          .to = Global().expPos,
                          .scale = kFlyingIconScale,
                          .arrival_sound = "jam_click"});
}

}  // namespace orvane::Utils
