/*
 * Runs the seven-day sign-in from two saved values: `dailyNum`, the count of days claimed, which
 * is also the index of the next gift, and `dailyDay`, the date of the last claim. ClaimDailyGift
 * moves both on and saves before any gift popup opens.
 */
#include "app/daily/daily_gifts.h"

#include "engine/storage/preferences.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "foundation/events/events.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

constexpr int kFirstLevel = 16;

bool DaysAreLeft() { return Single().dailyNum < std::ssize(kDailyGifts); }

RewardConfig BundleOf(const RewardStep& reward) {
  if (reward.type == RewardType::Coin) return {.coin = reward.num};
  // The gift list writes unlimited lives as a negative number, so -60 becomes 60 here.
  if (reward.type == RewardType::limitLife) return {.unlimitLife = -reward.num};
  return {.list = {reward}};
}

}  // namespace

bool DailySignInIsRunning() { return Global().curLevel >= kFirstLevel && Global().IsNetTime && DaysAreLeft(); }

bool DailyGiftIsDue() { return DaysAreLeft() && Global().NetTime.date() != Single().dailyDay.date(); }

void ClaimDailyGift() {
  // Callers must check DailyGiftIsDue first: after the seventh claim `dailyNum` is 7, and there is
  // no gift at that index.
  const DailyGift& gift = At(kDailyGifts, Single().dailyNum++);
  Single().dailyDay = Global().NetTime.date();
  SaveManager::Instance().SaveGameData();
  if (gift.avatar != 0) {
    AvatarReward::Open(gift.avatar);
    Preferences::SetInt("daily_avatar_1", 1);
  } else if (gift.banner != 0) {
    BannerReward::Open(gift.banner);
    Preferences::SetInt("daily_banner_1", 1);
  } else {
    RewardCtrl::Open({.list = {gift.reward}}, RewardTitleType::None, [reward = gift.reward](bool) {
      EventManager::TriggerEvent(events::kOnGetReward, BundleOf(reward));
    });
    SaveManager::Instance().SaveRewardData({gift.reward}, "daily");
  }
}

}  // namespace orvane
