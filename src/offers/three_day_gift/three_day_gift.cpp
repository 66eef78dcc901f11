/*
 * Sells a pack once and then hands out its three gifts as the days pass. BuyGoods only records the
 * purchase and its time; ShowRewards works out from that time which days are open, and GetReward
 * pays one of them out. The purchase, the claims and the unlocks already seen are kept in the
 * saved progress, from which a reopened popup rebuilds its view.
 */
#include "offers/three_day_gift/three_day_gift.h"

#include "engine/core/log.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/rewards/padlock.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr double kUnlockDelay = 0.5;
constexpr double kButtonDelay = 1.1;
constexpr int kUnlimitedLivesMinutes = 30;

struct DayGift {
  int coins;
  RewardType booster;
  bool GameProgress::* claimed;
};

constexpr std::array<DayGift, BreakIcePack::kDays> kGifts = {{
    {1000, RewardType::Hammer, &GameProgress::ice_reward_1},
    {500, RewardType::Glove, &GameProgress::ice_reward_2},
    {500, RewardType::Cannon, &GameProgress::ice_reward_3},
}};

RewardConfig BundleOf(int day) {
  // Unlimited lives are written as a negative number of minutes, so day 0 gives one Hammer, -30 of
  // limitLife and 1000 coins.
  return {.list = {{kGifts[day].booster, 1}, {RewardType::limitLife, -kUnlimitedLivesMinutes}},
          .coin = kGifts[day].coins};
}

bool& Claimed(int day) { return SavedProgress().*kGifts[day].claimed; }

}  // namespace

void BreakIcePack::OnCreated() {
  BaseUI::OnCreated();
  CloseWith(ui_.closeBtn);
  OnSold(ui_.buyBtn, [this] { BuyGoods(); });
  for (int day = 0; day < kDays; ++day) {
    ui_.items[day].contents->Set(BundleOf(day));
    ui_.items[day].btn->OnClick(this, [this, day] { GetReward(day); });
  }
  if (SavedProgress().ice_has_buy) ShowRewards();
}

void BreakIcePack::BuyGoods() {
  SavedProgress().ice_has_buy = true;
  SavedProgress().ice_buy_day = Now();
  SaveManager::Instance().SaveDataFile();
  ShowRewards();
  ReportPurchase(GiftName(ui_.buyBtn->giftID), GiftPrice(ui_.buyBtn->giftID));
}

void BreakIcePack::ShowRewards() {
  ui_.buyBtn->node().Hide();
  // Counts full days from the moment of purchase, not calendar days: 47 hours later the result is
  // 1, so days 0 and 1 are open. The loop stops at kDays however long ago the purchase was.
  const int days_passed = Now().WholeSecondsSince(SavedProgress().ice_buy_day) / kSecondsPerDay;
  LogInfo("day {}", days_passed);
  bool claimable = false;
  for (int day = 0; day < kDays && day <= days_passed; ++day) {
    ShowUnlocked(day);
    claimable |= !Claimed(day);
  }
  ui_.purchasedObj->SetActive(claimable);
  ui_.seeyouObj->SetActive(!claimable);
}

void BreakIcePack::ShowUnlocked(int day) {
  const Item& item = ui_.items[day];
  bool& seen = SavedProgress().has_unlocks[day];
  item.lock->SetActive(!seen);
  item.gou->SetActive(Claimed(day));
  item.btn->node().SetActive(!Claimed(day));
  if (seen) return;
  // The padlock springs after 0.5 seconds and the button pops in after 1.1, so the player sees the
  // lock open before the claim appears.
  After(kUnlockDelay, [lock = item.lock] {
    SpringPadlock(*lock);
    AudioManger::PlaySound("booster_reveal");
  });
  if (Claimed(day)) return;
  Utils::PopScale(item.btn, kButtonDelay);
  seen = true;
}

void BreakIcePack::GetReward(int day) {
  // Marked before the grant, so that a save made while granting already has this day as taken.
  Claimed(day) = true;
  SavedProgress().ice_finish = Claimed(0) && Claimed(1) && Claimed(2);
  const RewardConfig bundle = BundleOf(day);
  GrantOfferBundle(bundle, "crazy_gift");
  EventManager::TriggerEvent(events::kOnGetReward, bundle);
  // Destroys the popup's node, so it comes last.
  LeaveForReward();
}

}  // namespace orvane
