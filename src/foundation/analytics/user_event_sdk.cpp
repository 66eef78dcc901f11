/*
 * Routes the game's events to three outside services: named events and user properties go to
 * InsightSdk, tokens from the settings to attribution, and purchases to the social service as
 * well. The level events all pass through Event, and the daily ones rest on a first-use time kept
 * in the preferences. ReportPurchase is the entry point for a completed purchase, as it joins the
 * attribution report with the one to QuilloSdk.
 */
#include "foundation/analytics/user_event_sdk.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/calendar.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "foundation/analytics/insight_sdk.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/save/save_manager.h"
#include "services/attribution_service.h"
#include "services/native_bridge.h"
#include "services/services.h"
#include "services/social_service.h"

namespace orvane {
namespace {

// Attribution and the social service are given the same currency, so one price serves both.
constexpr std::string_view kCurrency = "USD";
constexpr std::string_view kFirstUseKey = "first_login_day";
constexpr std::string_view kReportedDayKey = "user_login_day";

// The first call counts as the first use.
int WholeDaysSinceFirstUse() {
  // Days are full spans since the first use, not calendar dates: after a first use at 20:00, day 1
  // begins at 20:00 the next evening. A stored time that is absent or cannot be parsed is replaced
  // by the current time, which restarts the count at 0.
  if (const auto first_use = DateTime::Parse(Preferences::GetString(kFirstUseKey))) {
    return Now().WholeSecondsSince(*first_use) / kSecondsPerDay;
  }
  Preferences::SetString(kFirstUseKey, Now().ToString());
  return 0;
}

}  // namespace

void UserEventSdk::Event(std::string_view eventName, std::string_view paramName, int value) {
  InsightSdk::Instance().InsightEvent(eventName, paramName, value);
}

void UserEventSdk::Event(std::string_view eventName, std::string_view paramName, std::string_view value) {
  InsightSdk::Instance().InsightEvent(eventName, paramName, value);
}

void UserEventSdk::SetUserProperty(std::string_view name, std::string_view value) {
  InsightSdk::Instance().SetUserProperty(name, value);
}

void UserEventSdk::StartLevel(int level) {
  if (!Wallet().isChampion) Event("level_start", "level", level);
}

void UserEventSdk::FinishLevel(int level) { Event("level_win", "level", level); }

void UserEventSdk::FailLevel(int level) { Event("level_lose", "level", level); }

void UserEventSdk::AttribRewardAd() { Services::Attribution().TrackEvent(Settings::Get("attribution_rewarded_token")); }

void UserEventSdk::AttribIntersAd() {
  Services::Attribution().TrackEvent(Settings::Get("attribution_interstitial_token"));
}

void UserEventSdk::AttribPurchasing(float price) {
  Services::Attribution().TrackRevenue(Settings::Get("attribution_purchase_token"), price, kCurrency);
  SocialEvent::LogPurchase(price);
}

void UserEventSdk::UserLevelGame(int level) {
  // The day number last reported is kept in the preferences, so further levels on that day return
  // early, even after a restart. On day 3 the event's parameter is "day3" and its value is the
  // level.
  const int days = WholeDaysSinceFirstUse();
  if (days == Preferences::GetInt(kReportedDayKey)) return;
  Preferences::SetInt(kReportedDayKey, days);
  Event("level_user_start", fmt::format("day{}", days), level);
}

void UserEventSdk::SetIsNewUser() {
  const int days = WholeDaysSinceFirstUse();
  SetUserProperty("isNew", days == 0 ? "true" : "false");
  SetUserProperty("days", std::to_string(days));
}

void UserEventSdk::OpenAPPinMarket() {
  // Android's market scheme opens the store app directly at the package's page.
  Device::Instance().OpenUrl("market://details?id=" + Services::Bridge().package_name());
}

void SocialEvent::LogPurchase(float amount) {
  if (Services::Social().started()) Services::Social().LogPurchase(amount, kCurrency);
}

// AttribPurchasing already tells the social service, so calling SocialEvent::LogPurchase as well
// would count the purchase twice there.
void ReportPurchase(std::string_view entry, float price) {
  UserEventSdk::AttribPurchasing(price);
  QuilloSdk::Instance().SetPurchasingEvent(entry, price);
}

}  // namespace orvane
