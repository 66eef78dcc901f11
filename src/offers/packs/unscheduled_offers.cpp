/*
 * Checks, offer by offer, whether a player should see it now, and queues its popup or adds its
 * button to the given column. The functions keep no state of their own: levels, weekdays and dates
 * stored in the saves decide. Where an offer has a period, the first call in it resets or stamps
 * the record and saves; later calls mostly just put the button back.
 */
#include "offers/packs/unscheduled_offers.h"

#include "engine/catalog/catalog.h"
#include "foundation/events/events.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/rmb_user_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/video_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/utils.h"
#include "home/scene/home_features.h"
#include "offers/coupon/coupon_labels.h"
#include "offers/remove_ads/remove_ads.h"
#include "offers/three_day_gift/three_day_gift.h"

namespace orvane {
namespace {

constexpr int kStarterFromLevel = 19;
constexpr int kMostButtonsBeforeStarter = 3;
constexpr int kGrandpaFromLevel = 64;
constexpr int kLastGrandpaPack = 6;
constexpr int kTeamPackFromLevel = 30;
constexpr int kThreeDayGiftFromLevel = 6;
constexpr int kCouponFromLevel = 35;
constexpr int kChangeNameLevel = 21;

void Queue(PopLayerName popup) { UIPopManager::Instance().AddPopList(popup); }

void AddButtonIfShipped(Node& column, std::string_view path) {
  // A path with no layout in the catalog gets no button, and the rest of the offer's bookkeeping
  // still goes ahead.
  if (Catalog::Instance().FindLayout(path)) AddHomeButton(column, path);
}

}  // namespace

void InitStarterPackBtn(Node& column) {
  if (Global().curLevel < kStarterFromLevel) return;
  auto& window = VideoManager::Instance().GetVideoData().starterPackData;
  // The one-day window opens on the first call from level 19 on. Once it is stored it is not
  // restarted here, even after it has run out.
  if (!window) {
    window = VideoStep{Now(), kSecondsPerDay, 1};
    VideoManager::Instance().SaveData();
    Queue(PopLayerName::StarterPack);
  }
  // The result depends on what the column already holds: with three buttons this one becomes the
  // fourth, with four it is left out, though its time still runs.
  if (window->SecondsLeft() > 0 && column.child_count() <= kMostButtonsBeforeStarter) {
    AddButtonIfShipped(column, "UI/pack/StarterBtn");
  }
}

void ShowRemoveAdLayer(Node& column) {
  // The exchange uses up the flag, so the window opens once until the flag is set again. Once ads
  // are removed, the test stops before touching it.
  if (Wallet().removeAds || !std::exchange(Global().firstPopLayer, false)) return;
  OpenRemoveAdsWindow(kSecondsPerHour);
  Spawn(RemoveAdsPack::kPath, Global().UIRoot2);
  AddHomeButton(column, RemoveAdsBtn::kPath);
}

void InitCarnieReward() { SavedProgress().carnie_open = false; }

void InitGrandaPackBtn(Node& column) {
  const Weekday today = Now().weekday();
  if (Global().curLevel < kGrandpaFromLevel || today < Weekday::kTuesday || today > Weekday::kFriday) return;
  GameProgress& progress = SavedProgress();
  if (const int month = Utils::GetMonthOfYear(Now()); progress.grandpa_start_month != month) {
    progress.grandpa_start_month = month;
    progress.grandpaPackIndex = 0;
    progress.grandpaAlreadyBuy = false;
    SaveManager::Instance().SaveGameData();
  }
  // A higher spending level leaves fewer steps: at rmbLevel 2 the button shows for indexes 0 to 4,
  // and index 5 makes 7 and hides it.
  if (progress.grandpaPackIndex + static_cast<int>(RmbUserManager::Instance().rmbLevel) <= kLastGrandpaPack) {
    AddButtonIfShipped(column, "UI/pack/GrandpaPackBtn");
  }
}

void InitTeamPackBtn(Node& column) {
  // Both the weekday test and the week key use tomorrow: on a Monday that is Tuesday and the pack
  // shows, on a Tuesday it is Wednesday and it does not. Keep the two on the same day, or the
  // purchase counts could reset midway through an offer.
  const DateTime tomorrow = Now().AddDays(1);
  if (Global().curLevel < kTeamPackFromLevel || tomorrow.weekday() > Weekday::kTuesday) return;
  // Leaving before the week key is stored means that a player who joins a team later in the period
  // still gets the reset and the popup.
  if (UserManager::Instance().GetUserInfo().teamId == 0) return;
  GameProgress& progress = SavedProgress();
  if (progress.team_start_day != tomorrow.week_of_year()) {
    progress.team_start_day = tomorrow.week_of_year();
    progress.buySuperTeamPack = progress.buyDreamTeamPack = progress.buyStarTeamPack = 0;
    SaveManager::Instance().SaveGameData();
    Queue(PopLayerName::TeamPack);
  }
  AddButtonIfShipped(column, "UI/pack/TeamPackBtn");
}

void IniCrazyGift(Node& column) {
  GameProgress& progress = SavedProgress();
  if (Global().curLevel < kThreeDayGiftFromLevel || progress.ice_finish) return;
  // The popup comes once a day, while the button returns on each call until the gift is finished.
  if (progress.ice_pop_day != Now().day_of_year()) {
    progress.ice_pop_day = Now().day_of_year();
    SaveManager::Instance().SaveGameData();
    Queue(PopLayerName::CrazyGift);
  }
  AddHomeButton(column, BreakIceBtn::kPath);
}

void InitCoupon() {
  if (Global().curLevel < kCouponFromLevel) return;
  GameProgress& progress = SavedProgress();
  const bool new_week = progress.coupon_day.week_of_year() != Now().week_of_year();
  // Within the same week a coupon is left alone until kCouponDays have passed. After that it is
  // closed and its count cleared, but the tip and the popup are kept for a new week.
  if (!new_week && Utils::ContnueDays(Now(), progress.coupon_day) < kCouponDays) return;
  progress.coupon_open = false;
  progress.coupon_num = 0;
  if (!new_week) return;
  EventManager::TriggerEvent(events::kShowCouponTip);
  if (Now().weekday() != Weekday::kSunday && Global().playCount >= 1) Queue(PopLayerName::CouponLayer);
}

void ShowChangerName() {
  // An exact match, so a player already past level 21 is not asked.
  if (Global().curLevel == kChangeNameLevel) Queue(PopLayerName::ChangeName);
}

}  // namespace orvane
