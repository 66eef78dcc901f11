/*
 * Shows a list of rewards and grants them once, either as they are from the claim button or
 * doubled after the video. Both ways set isTouch, so the first one wins, and both end in Claim,
 * which saves the rewards and then runs the callback. SetNoDouble has to come before the popup
 * starts, since OnStarted reads isDouble to decide whether to attach the video.
 */
#include "foundation/rewards/double_claim.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/hooks/video_button_hook.h"
#include "foundation/rewards/reward_places.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

/// The cluster is measured for entries two thirds the size of ours, which would overlap in it.
constexpr float kClusterSpread = 1.5f;

}  // namespace

void DoubleClaim::OnStarted() {
  Utils::PopScale(ui_.m_title, 0.2);
  Utils::PopScale(ui_.m_claimBtn, 0.2);
  ui_.m_claimBtn->OnClick(this, &DoubleClaim::OnClaimEvent);
  if (!isDouble) return;
  Utils::PopScale(ui_.m_doubleBtn, 0.2);
  VideoButtonHook::Instance().attach(ui_.m_doubleBtn->node(), WhileAlive([this] { VideoSuccess(); }));
}

void DoubleClaim::SetReward(ClaimCallback action, const std::vector<RewardStep>& list) {
  m_action = std::move(action);
  const bool alone = list.size() == 1;
  const std::vector<Vec2> places = DoubleClaimPlaces(static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) {
    // On the second root, so that they can float away after the popup has gone.
    auto& entry = Spawn<RewardItem>(RewardItem::kPath, Global().UIRoot2);
    // A place at (40, 20), for example, becomes (60, 40).
    entry.node().SetLocalPosition(places[i] * kClusterSpread + Vec2(0, 10));
    entry.InitStep(list[i]);
    Node& light = Spawn("Reward/RewardLight", entry.node().Child(0));
    light.SetY(-40);
    entry.ShowGlow(alone ? 1 : 0.8f);
    Utils::PopScale(entry, 0.1, alone ? 1.2f : 1);
    m_rewardItmes.push_back(entry);
  }
}

void DoubleClaim::SetNoDouble() {
  isDouble = false;
  ui_.m_doubleBtn->node().parent().Hide();
  Utils::PopScale(ui_.m_detailText, 0.2);
}

void DoubleClaim::VideoSuccess() {
  if (std::exchange(isTouch, true)) return;
  // With no entries there is no doubling animation to call back, so the claim is made directly.
  if (m_rewardItmes.empty()) return Claim(true);
  for (size_t i = 0; i < m_rewardItmes.size(); ++i) {
    // Only the first entry carries the callback, so Claim runs once however many entries are
    // doubled.
    m_rewardItmes[i]->SetDouble(i == 0 ? Callback(WhileAlive([this] { Claim(true); })) : Callback());
  }
}

void DoubleClaim::OnClaimEvent() {
  if (!std::exchange(isTouch, true)) Claim(false);
}

void DoubleClaim::Claim(bool doubled) {
  node().Destroy();
  std::vector<RewardStep> granted;
  for (const Handle<RewardItem>& entry : m_rewardItmes) {
    // Taken from the entry and not from the list given to SetReward, so the grant is the step that
    // the entry holds at this moment.
    granted.push_back(entry->m_step);
    // The wait and the fade take 0.3 s each, hence the 0.6 s until the entry is destroyed.
    Sequence(entry).Wait(0.3).Append(FadeTo(entry, 0, 0.3)).Join(MoveBy(entry, {0, 100}, 0.3));
    entry->node().DestroyAfter(0.6);
  }
  SaveManager::Instance().SaveRewardData(granted, "video_double");
  if (m_action) m_action(doubled);
}

}  // namespace orvane
