/*
 * Runs two chest popups from the closed chest to the claim. Setting the reward stores the step and
 * the callback and lets taps in; the first tap runs the popup's OpenChest, which ends in Spill
 * laying out the entries, and the second runs its Claim, which clears up and ends the popup. A tap
 * sets the busy flag, so the opening has to clear it again or the claim could never be tapped.
 * BoxReward can also start without a chest, and then the first tap claims.
 */
#include "foundation/rewards/box_reward.h"

#include "engine/animation/rig.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_look.h"
#include "foundation/rewards/reward_places.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr std::string_view kTapToClaimKey = "rankup_interface3";
constexpr float kEntryScale = 0.85f;
constexpr double kEntryGap = 0.05;
constexpr double kFlightSeconds = 0.8;

}  // namespace

void ChestPopup::WaitClosed(ClaimCallback action, BookStep step) {
  Keep(std::move(action), std::move(step));
  Utils::PopScale(texts_.m_continueText, 0.2);
  // The popup starts out busy, so no tap counts before the reward and the callback are stored.
  busy_ = false;
}

void ChestPopup::OnTap() {
  // The exchange gives the old value: false on the first tap, which opens the chest, and true on
  // the next, which claims. SetRewardNoBox sets the flag itself, so there the first tap claims.
  if (std::exchange(m_isOpen, true)) {
    Claim();
    return;
  }
  StopTweens(texts_.m_continueText);
  ScaleTo(texts_.m_continueText, 0.f, 0.2);
  OpenChest();
}

// `places` must hold at least entry_count() positions, as it is indexed by entry without a check.
double ChestPopup::SpringOut(const std::vector<Vec2>& places, float scale) {
  for (int i = 0; i < entry_count(); ++i) {
    const RewardItem& entry = AddEntry(m_bookStep.list[i], {0, 0});
    MoveTo(entry, places[i], 0.2).Delay(kEntryGap * i);
    Utils::PopScale(entry, kEntryGap * i, scale * m_scale);
  }
  // With 3 entries the last one sets off after 0.1 s and arrives at 0.3 s; the result, 0.05 * 3 +
  // 0.3 = 0.45 s, leaves a short rest after it.
  return kEntryGap * entry_count() + 0.3;
}

Task ChestPopup::Spill(std::vector<Vec2> places, float flash_y) {
  AudioManger::PlaySound("chest_open");
  const double settling = SpringOut(places, kEntryScale);
  Spawn("UI/boxreward/BoxOpen", this).SetY(flash_y);
  co_await Seconds(settling);
  texts_.m_continueText->SetText(Key(kTapToClaimKey));
  ScaleTo(texts_.m_continueText, m_scale, 0.2);
  busy_ = false;
}

void ChestPopup::PutChestAway() {
  ShrinkTexts();
  ScaleTo(chest_.m_skeleton, 0.f, 0.2);
  chest_.m_idelPartical->Hide();
  chest_.m_idelPartical2->Hide();
}

BoxReward& BoxReward::Open(BookStep step, ClaimCallback action) {
  auto& popup = OpenPopup<BoxReward>(kPath);
  popup.SetReward(std::move(action), std::move(step));
  return popup;
}

void BoxReward::OnCreated() {
  Prepare(ScreenFitScale());
  chest_.m_idelPartical->SetScale(m_scale);
  chest_.m_idelPartical2->SetScale(1.5f * m_scale);
}

void BoxReward::SetReward(ClaimCallback action, BookStep step) {
  WaitClosed(std::move(action), std::move(step));
  // Kinds up to 1 keep the chest that the popup came with. Kind 2, for example, spawns
  // "UI/boxreward/boxSkel_new2" in its position and destroys the old one; the scale and the idle
  // loop below then apply to whichever chest the handle holds.
  if (m_bookStep.boxKind > 1) {
    Node& grander = Spawn(fmt::format("UI/boxreward/boxSkel_new{}", m_bookStep.boxKind), this);
    grander.SetPosition(chest_.m_skeleton->position());
    std::exchange(chest_.m_skeleton, grander)->Destroy();
  }
  chest_.m_skeleton->SetScale(chest_.m_skeleton->scale() * m_scale);
  chest_.m_skeleton->Get<Rig>().Loop("Lev1Idle");
}

void BoxReward::SetRewardNoBox(ClaimCallback action, BookStep step) {
  // Keep rather than WaitClosed, so that the popup stays busy until LayOutWithoutChest has placed
  // the entries and shown the prompt.
  Keep(std::move(action), std::move(step));
  for (const auto& part : {chest_.m_skeleton, chest_.m_idelPartical, chest_.m_idelPartical2}) part->Hide();
  m_isOpen = true;
  LayOutWithoutChest();
}

Task BoxReward::LayOutWithoutChest() {
  co_await Seconds(0.2);
  const double settling = SpringOut(Lowered(BoxRewardPlaces(entry_count()), 100), entry_count() == 1 ? 1 : kEntryScale);
  co_await Seconds(settling);
  texts_.m_continueText->SetText(Key(kTapToClaimKey));
  Utils::PopScale(texts_.m_continueText, 0.2);
  co_await Seconds(0.6);
  busy_ = false;
}

Task BoxReward::OpenChest() {
  chest_.m_skeleton->Get<Rig>().Play("Lev1IOpen");
  co_await Seconds(0.5);
  // Not awaited, so the light comes on without waiting for the entries to settle.
  Spill(BoxRewardPlaces(entry_count()), -200);
  chest_.m_idelPartical->Show();
}

Task BoxReward::Claim() {
  PutChestAway();
  ClearEntries();
  co_await Seconds(0.6);
  // OpenCardPacks destroys the popup and calls back after the last pack, so Finish must not run as
  // well.
  if (hasCardPack()) co_return OpenCardPacks();
  co_await Seconds(0.2);
  Finish();
}

void BoxReward2::OnCreated() {
  Prepare(WideScreenFitScale());
  chest_.m_idelPartical2->SetScale(m_scale);
}

void BoxReward2::SetReward(ClaimCallback action, BookStep step, Vec2 fly_to) {
  WaitClosed(std::move(action), std::move(step));
  // A box kind of 4, for example, gives 1 here, and with it the animations "idle1" and "open1".
  m_kind = m_bookStep.boxKind - 3;
  m_startBtnPos = fly_to;
  BuildChestRig(*chest_.m_skeleton, m_bookStep.boxKind, fmt::format("idle{}", m_kind), fmt::format("open{}", m_kind));
  chest_.m_skeleton->SetScale(m_scale);
}

Task BoxReward2::OpenChest() {
  chest_.m_skeleton->Get<Rig>().Play(fmt::format("open{}", m_kind));
  chest_.m_skeleton->Get<Rig>().SetSpeed(0.5f);
  co_await Seconds(1);
  Spill(BoxReward2Places(entry_count()), -150);
}

Task BoxReward2::Claim() {
  FadeGraphicTo(this, 0, 0.2);
  PutChestAway();
  for (int i = 0; i < entry_count(); ++i) {
    FlyHome(m_rewardItmes[i], i);
    if (i + 1 < entry_count()) co_await Seconds(kEntryGap);
  }
  m_rewardItmes.clear();
  // The last entry has only just set off, and the end of its flight still uses this popup, so
  // Finish must not come earlier.
  co_await Seconds(kFlightSeconds);
  Finish();
}

void BoxReward2::FlyHome(Handle<Node> entry, int index) {
  MoveTo(entry, m_startBtnPos, kFlightSeconds, Space::kWorld).With(Ease::kInBack, 0.9f).Then([this, entry, index] {
    entry->Destroy();
    // Raised once, by the first arrival. The effect below plays for every third one: with five
    // entries, for indices 0 and 3.
    if (index == 0) EventManager::TriggerEvent(events::kStartButtonAction);
    if (index % 3 == 0) Spawn("Assets/Module/book/Prefabs/RewardIn", node().parent()).SetWorldPosition(m_startBtnPos);
  });
}

}  // namespace orvane
