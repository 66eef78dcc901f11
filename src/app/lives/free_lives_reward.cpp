/*
 * Shows the gift, lets a second pass before taps count, and on the first tap after that grants,
 * saves and announces it, then removes itself.
 */
#include "app/lives/free_lives_reward.h"

#include "engine/input/pointer.h"
#include "foundation/events/events.h"
#include "foundation/lives/life_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/utils.h"

namespace orvane {

void FreeLivesReward::OnStarted() {
  Node& panel = node().Child("bg00");
  panel.SetScale(WideScreenFitScale());
  Utils::PopScale(panel.Child("title"), 0.1);
  Utils::PopScale(panel.Child("rewardItem"), 0.3, 1.3f);
  Utils::PopScale(panel.Child("claimBtn"), 0.8);
  After(1, [this] { m_canClaim = true; });
  Touches(this).on_click.Add(this, [this](const Pointer&) { OnPointerClick(); });
}

void FreeLivesReward::OnPointerClick() {
  // Reads and clears the flag in one step, so a second tap cannot claim again.
  if (!std::exchange(m_canClaim, false)) return;
  // The day and the unlimited lives are both set before the save, so they are stored together.
  Single().free_reward_lives = Now().day_of_year();
  LifeManager::Instance().SetUnlimit(kGift.UnlimitedSeconds());
  SaveManager::Instance().SaveGameData();
  EventManager::TriggerEvent(events::kOnGetReward, RewardConfig{.list = {kGift}});
  node().Destroy();
}

}  // namespace orvane
