/*
 * Visits the home screen at level 13 and set clock times to check when the ice-cream button shows,
 * when its board opens by itself and how won milk reaches the button.
 */
#include "tests/events/home_visit_test.h"
#include "tests/icecream/icecream_test.h"

namespace orvane {
namespace {

using IceCreamHome = HomeVisitTest;

TEST_F(IceCreamHome, TheSeasonRunsFromTheSixteenthAtLevelThirteen) {
  Set("GameConfig.walletData.curLevel", 13);
  GoHome(PopLayerName::IcecreamMerge);
  Run("expect no IcecreamBtn\nexpect no MergeIceCreamScene");
  EXPECT_FALSE(Get("pack-data.icecream_open").AsBool());

  // The level stays 13, so from here on only the clock and the earlier visits decide.
  Run("clock \"2026-03-16 09:00:00\"");
  GoHome(PopLayerName::IcecreamMerge);
  Run("until MergeIceCreamScene 5\nexpect IcecreamBtn");
  EXPECT_TRUE(Get("pack-data.icecream_open").AsBool());
  EXPECT_EQ(Get("pack-data.icecream_milk_count").AsInt(), 1);

  // Once a month: the next visit only shows the button.
  GoHome(PopLayerName::IcecreamMerge);
  Run("expect no MergeIceCreamScene\nexpect IcecreamBtn");
  Run("clock \"2026-04-02 09:00:00\"");
  GoHome(PopLayerName::IcecreamMerge);
  Run("expect no IcecreamBtn");
  EXPECT_FALSE(Get("pack-data.icecream_open").AsBool());
}

TEST_F(IceCreamHome, WonMilkFliesToTheButtonAndItsBadgeFollows) {
  Run("clock \"2026-03-16 09:00:00\"\nset GameConfig.walletData.curLevel 13");
  GoHome();
  // Set after the first visit, so the badge has to take up the 4 on the return from the win.
  Set("pack-data.icecream_milk_count", 4);
  ReturnFromWin(3);
  Run("until Image 2\nwait 3\nexpect IcecreamBtn/dot/num\nexpect text:4");
}

}  // namespace
}  // namespace orvane
