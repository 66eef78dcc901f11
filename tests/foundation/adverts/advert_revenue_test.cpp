/*
 * Reports paid adverts and compares what each service received, both for a single impression and
 * for the running sums. Each payment is 0.015 dollars, so the sums follow from the number of calls
 * to Pay.
 */
#include "foundation/adverts/advert_revenue.h"

#include "engine/storage/preferences.h"
#include "foundation/analytics/insight_sdk.h"
#include "foundation/analytics/quillo_sdk.h"
#include "tests/support/engine_test.h"
#include "tests/support/sent_events.h"

namespace orvane {
namespace {

class AdvertRevenueTest : public EngineTest {
 protected:
  AdvertRevenueTest() {
    QuilloSdk::Instance().InitSDK();
    InsightSdk::Instance().initInsight();
    Wait(0.1);
  }

  // The amount is in millionths: 15'000 make 0.015. The currency passed in does not reach the
  // reports, which say USD.
  static void Pay(int precision = 3) { ReportAdvertRevenue(AdvertKind::kRewarded, {15'000, "EUR", precision, "net"}); }
};

TEST_F(AdvertRevenueTest, AnImpressionIsReportedInDollarsToEveryService) {
  Pay(7);
  EXPECT_EQ(LastSent("analytics", "Ad_Impression_Revenue").ToText(),
            R"({"value":0.015,"currency":"USD","precisionType":"Invalid"})");
  EXPECT_EQ(LastSent("attribution", "ad_revenue").ToText(),
            R"({"source":"advert_sdk","revenue":0.015,"currency":"USD","network":"net"})");
  // The bridge gets the value per thousand impressions: 0.015 * 1000.
  EXPECT_EQ(LastSent("bridge", "ad_ecpm")["ad_ecpm"].AsDouble(), 15);
  EXPECT_EQ(LastSent("bridge", "ad_ecpm")["ad_daycount"].AsInt(), 1);
}

TEST_F(AdvertRevenueTest, SumsAreReportedAtTheirThresholdsAndTwoWaitForTheFirstDayToPass) {
  for (int i = 0; i < 4; ++i) Pay();
  // Sums 3 and 5 stay at none on the first day, however much has come in.
  const std::size_t expected[] = {4, 2, 0, 1, 0};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(SentEvents("analytics", fmt::format("Total_Ads_Revenue_00{}", n)).size(), expected[n - 1]) << n;
  }

  app().calendar().Set(Now().AddDays(1));
  Pay();
  EXPECT_NEAR(LastSent("analytics", "Total_Ads_Revenue_003")["value"].AsDouble(), 0.075, 1e-6);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Preferences::GetFloat("AdRevenueCache5", -1), 0);
}

}  // namespace
}  // namespace orvane
