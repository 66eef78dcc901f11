/*
 * Turns one paid impression into reports for three services. The payment is converted from micros
 * to dollars, sent on as a rate per thousand impressions and as plain revenue, and finally added
 * to the running sums. Those sums live in the preferences, so they carry over from one run to the
 * next.
 */
#include "foundation/adverts/advert_revenue.h"

#include <array>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/storage/json_value.h"
#include "engine/storage/preferences.h"
#include "foundation/analytics/insight_sdk.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "services/attribution_service.h"
#include "services/services.h"

namespace orvane {
namespace {

// The advertising account is kept in dollars, whatever code a payment carries.
constexpr std::string_view kCurrency = "USD";
constexpr double kMicrosPerDollar = 1'000'000;
// A payment of 2,500 micros is 0.0025 dollars, which makes a rate of 2.5 dollars per thousand
// impressions.
constexpr double kImpressionsPerEcpm = 1000;

// One sum with its own storage key, dollar threshold and event.
struct RevenueSum {
  std::string_view preference;
  double threshold;
  /// It goes on growing, unreported, until the install is `user_login_hour` hours old.
  bool waits_for_age;
  std::string_view event;
};

// The rows are independent: each impression is added to all five, and reporting one leaves the
// others alone. Changing a preference name would abandon the sum stored under the old one.
constexpr RevenueSum kRevenueSums[] = {
    {"AdRevenueCache", 0.01, false, "Total_Ads_Revenue_001"}, {"AdRevenueCache2", 0.02, false, "Total_Ads_Revenue_002"},
    {"AdRevenueCache3", 0.03, true, "Total_Ads_Revenue_003"}, {"AdRevenueCache4", 0.04, false, "Total_Ads_Revenue_004"},
    {"AdRevenueCache5", 0.05, true, "Total_Ads_Revenue_005"},
};

std::string_view PrecisionName(int code) {
  constexpr std::array kNames = {"UNKNOWN", "ESTIMATED", "PUBLISHER_PROVIDED", "PRECISE"};
  // Codes 0 to 3 have names; a negative or larger code gives "Invalid" instead of reading outside
  // the array.
  return code >= 0 && code < std::ssize(kNames) ? kNames[code] : "Invalid";
}

void AddToRunningSums(double revenue) {
  const double hours = Now().SecondsSince(Single().firstLoginDate) / kSecondsPerHour;
  if (Global().isDebug) LogInfo("Hours since the first start: {:.2f}", hours);
  const bool old_enough = hours >= RemoteConfigData::Instance().user_login_hour;

  for (const RevenueSum& row : kRevenueSums) {
    // With 0.008 stored, a payment of 0.004 makes 0.012. The first row then reports the full
    // 0.012, not just its threshold of 0.01, and starts again from 0, while the 0.02 row goes on
    // collecting.
    auto sum = static_cast<float>(revenue + Preferences::GetFloat(row.preference));
    if (sum >= row.threshold && (old_enough || !row.waits_for_age)) {
      InsightSdk::Instance().InsightEvent(row.event, JsonValue::Object({{"value", sum}, {"currency", kCurrency}}));
      sum = 0;
    }
    // Written on both paths, so it stores either the grown sum or the zero after a report.
    Preferences::SetFloat(row.preference, sum);
  }
}

}  // namespace

void ReportAdvertRevenue(AdvertKind kind, const AdvertPayment& payment) {
  // The payment's own currency code is used only in this log line; the reports carry kCurrency.
  LogInfo("Ad paid: {} {}", payment.currency, payment.micros);
  const double revenue = static_cast<double>(payment.micros) / kMicrosPerDollar;

  QuilloSdk::Instance().SetAdEcpmData(static_cast<float>(revenue * kImpressionsPerEcpm),
                                      kind == AdvertKind::kRewarded ? "rewardAd" : "interstitialAd", "Advert",
                                      payment.source_name);
  Services::Attribution().TrackAdRevenue("advert_sdk", static_cast<float>(revenue), kCurrency, payment.source_name);
  InsightSdk::Instance().InsightEvent(
      "Ad_Impression_Revenue",
      JsonValue::Object(
          {{"value", revenue}, {"currency", kCurrency}, {"precisionType", PrecisionName(payment.precision)}}));
  AddToRunningSums(revenue);
}

}  // namespace orvane
