/*
 * Looks up what an event reward box holds, announces it and grants it on claim. OpenMergeRewardBox
 * passes on only the index, so ClaimMergeRewardBox looks the contents up again. The reward is
 * saved before the event that asks for the board's save, and the top box then adds an avatar and a
 * banner.
 */
#include "merge/board/merge_rewards.h"

#include "engine/storage/preferences.h"
#include "engine/storage/table.h"
#include "events/album/paster_manager.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

// Indexes start at 0, so 7 is the tier 8 box.
constexpr int kTopBox = 7;
constexpr int kEventAvatar = 8;
constexpr int kEventBanner = 2;

}  // namespace

const BookStep& MergeBoxReward(int index) {
  const auto& table = Table<BookConfigs>(PasterManager::Instance().openCardPack ? "UI/merge/MergeBoxReward"
                                                                                : "UI/merge/MergeBoxReward3");
  // Returned for an index outside the table; being static, it outlives the call that hands out the
  // reference.
  static const BookStep kNothing;
  return index >= 0 && index < static_cast<int>(table.list.size()) ? table.list[index] : kNothing;
}

void OpenMergeRewardBox(int index) {
  RewardCtrl::Open(MergeBoxReward(index), RewardTitleType::Merge, [index](bool) { ClaimMergeRewardBox(index); });
}

void ClaimMergeRewardBox(int index) {
  SaveManager::Instance().SaveRewardData(MergeBoxReward(index).list, "merge");
  SaveManager::Instance().SaveGameData();
  // The board's last save still holds the box; without this one it would come back full and pay again.
  EventManager::TriggerEvent(events::kSaveMergeData);
  if (index != kTopBox) return;
  Preferences::SetInt("merge_avatar_1", 1);
  Preferences::SetInt("merge_banner_1", 1);
  BannerAndAvatarReward::Open(kEventBanner, kEventAvatar);
}

}  // namespace orvane
