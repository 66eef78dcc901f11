/*
 * Decides which of the big catch, the weekend packs and the choose-one pack get a button on the
 * home page, and turns a pack's week when its stored start day lies in another one. A turn first
 * moves a count or tier by what was bought, then clears the purchases and saves. The big catch may
 * put its turn off: unclaimed coins are presented first, and claiming them starts the new week.
 */
#include "offers/packs/pack_manager.h"

#include "foundation/events/events.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"
#include "offers/big_catch/big_catch_rules.h"

namespace orvane {
namespace {

constexpr int kWeekendFromLevel = 25;
constexpr int kChooseOneFromLevel = 64;
constexpr int kChooseOnePopsAtWin = 3;
constexpr double kLeftoverDelay = 0.5;

bool IsThisWeek(DateTime day) { return day.week_of_year() == Now().week_of_year(); }

bool IsWeekend() { return Now().weekday() == Weekday::kSaturday || Now().weekday() == Weekday::kSunday; }

void QueueFirst(PopLayerName popup) { UIPopManager::Instance().AddPopListFirst(popup); }

}  // namespace

void PackManager::InitBigCatchBtn(Node& root) {
  if (Global().curLevel < kBigCatchFromLevel) return;
  if (!IsThisWeek(_data->bigcatch_start_day)) {
    // The old week must stay in the record while coins are owed, because the amount is counted
    // from that record.
    if (const int leftover = BigCatchHasReward(); leftover > 0) {
      After(kLeftoverDelay, [this, leftover] { BigCatchFinsh(leftover); });
    } else {
      StartBigCatchWeek();
    }
  }
  AddHomeButton(root, "UI/pack/BigCatchBtn");
}

int PackManager::BigCatchHasReward() { return UnclaimedBigCatchCoins(*_data); }

void PackManager::ResetBigCatchData() {
  // Must run before the flag is cleared. A count of 2 falls to 1 after a week without a purchase
  // and stays 2 after a week with one.
  if (!_data->bigcatch_is_buy && _data->bigcatch_buy_count > 0) --_data->bigcatch_buy_count;
  _data->bigcatch_is_buy = false;
  _data->bigcatch_claim_lv_list.clear();
  _data->bigcatch_start_level = 0;
  _data->bigcatch_start_day = Now().date();
}

void PackManager::StartBigCatchWeek() {
  ResetBigCatchData();
  SaveData();
  QueueFirst(PopLayerName::BigCatchPack);
}

void PackManager::BigCatchFinsh(int coinNum) {
  // Without a UI root nothing is changed, so the old week stays and the next InitBigCatchBtn tries
  // again.
  if (!Global().UIRoot) return;
  const BookStep leftover{.list = {{RewardType::Coin, coinNum}}};
  const auto claim = [this](bool) {
    // Once the new week has begun, a repeated claim grants nothing.
    if (IsThisWeek(_data->bigcatch_start_day)) return;
    // Counted anew, since a row may have been claimed before this popup came up.
    SaveManager::Instance().SaveRewardData({{RewardType::Coin, BigCatchHasReward()}}, "big_catch");
    // This wipes the claims that BigCatchHasReward counts from, so it has to follow the grant.
    OnClaimBack();
  };
  RewardCtrl::Open(leftover, RewardTitleType::BigCatch, claim).SetDetailText();
}

void PackManager::OnClaimBack() {
  StartBigCatchWeek();
  EventManager::TriggerEvent(events::kUpdateBigcatchDot);
}

void PackManager::InitWeekendBtn(Node& root) {
  if (Global().curLevel < kWeekendFromLevel || !IsWeekend()) return;
  if (!IsThisWeek(_data->weekend_start_day)) {
    StartWeekend();
  } else if (_data->weekend_buy_pack1 && _data->weekend_buy_pack2) {
    return;
  } else if (_data->weekend_pop_day != Now().day_of_year()) {
    _data->weekend_pop_day = Now().day_of_year();
    SaveData();
    QueueFirst(PopLayerName::WeekendPack);
  }
  AddHomeButton(root, "UI/pack/WeekendBtn");
}

void PackManager::StartWeekend() {
  // The second pack raises the tier, neither pack lowers it, and the first alone keeps it: from
  // tier 2 the results are 3, 1 and 2. The flags are read here, so they may be cleared only
  // afterwards.
  int& tier = _data->weekend_rmb_level;
  if (_data->weekend_buy_pack2) {
    if (tier < kTopPackTier) ++tier;
  } else if (!_data->weekend_buy_pack1 && tier > 0) {
    --tier;
  }
  _data->weekend_buy_pack1 = _data->weekend_buy_pack2 = false;
  _data->weekend_start_day = Now().date();
  SaveData();
  QueueFirst(PopLayerName::WeekendPack);
}

void PackManager::InitChooseOneBtn(Node& root) {
  if (Global().curLevel < kChooseOneFromLevel || IsWeekend()) return;
  if (!IsThisWeek(_data->choose_start_day)) StartChooseOneWeek();
  if (_data->choose_buy_pack) return;
  // The win count starts from zero with the pack's week, so the popup waits for exactly the third
  // win, while the button shows from the start.
  if (Global().winCount == kChooseOnePopsAtWin) QueueFirst(PopLayerName::ChooseOnePack);
  AddHomeButton(root, "UI/pack/ChooseOneBtn");
}

void PackManager::StartChooseOneWeek() {
  // Here the tier only falls, by one for a week without a purchase and not below 0.
  if (!_data->choose_buy_pack && _data->choose_rmb_level > 0) --_data->choose_rmb_level;
  _data->choose_buy_pack = false;
  _data->choose_start_day = Now().date();
  SaveData();
  Global().winCount = 0;
}

void PackManager::ResetIcecreamData() {
  _data->icecream_open = true;
  _data->icecream_resetDate = true;
  _data->icecream_shop_is_buy = false;
  // A season opens with milk and score at 1, unlike the zeros of a fresh PackData.
  _data->icecream_milk_count = 1;
  _data->icecream_total_score = 1;
  _data->icecream_free_claim_list.clear();
  _data->icecream_vip_claim_list.clear();
  SaveData();
}

}  // namespace orvane
