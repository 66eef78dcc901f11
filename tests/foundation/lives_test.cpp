/*
 * Checks the lives counter against the app's clock: what LifeMgr shows on its labels must agree
 * with the count in Wallet() and the times LifeManager works from. Most tests set the wallet or
 * the clock, build the counter with StartCounter, let time pass with Wait and read the display
 * through Shown. The two CountdownText tests leave the widget out and check the time helpers
 * alone.
 */
#include "engine/ui/label.h"
#include "foundation/hooks/gold_pass_hook.h"
#include "foundation/lives/life_manager.h"
#include "foundation/lives/life_mgr.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/register.h"
#include "foundation/util/time_format.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

class LivesTest : public EngineTest {
 protected:
  LivesTest() { RegisterFoundationState(); }

  static LifeManager& lives() { return LifeManager::Instance(); }

  void StartCounter() {
    // One test calls this once per case, and a leftover counter would go on running against the
    // same wallet.
    if (counter_) counter_->Destroy();
    counter_ = Build(root(), "lives", [this](Node& node) {
      ui_ = {.timeTxt = node.AddChild("time").Add<Label>(TextStyle{}),
             .lifeTxt = node.AddChild("count").Add<Label>(TextStyle{}),
             .unlimitObj = node.AddChild("badge")};
      node.Add<LifeMgr>(ui_);
    });
    Frame();
  }

  // As in "4 19:59", with "∞" for the badge.
  std::string Shown() const {
    // Exactly one of the badge and the number may be visible, which is checked on each read.
    EXPECT_NE(ui_.unlimitObj->active(), ui_.lifeTxt->node().active());
    return (ui_.unlimitObj->active() ? "∞" : ui_.lifeTxt->text()) + " " + ui_.timeTxt->text();
  }

  Handle<Node> counter_;
  LifeMgr::Widgets ui_;
};

TEST_F(LivesTest, ALifeComesBack1201SecondsAfterTheFirstWasSpent) {
  // A lastTime three days old must not refund the life spent below: the 20 minutes start at the
  // spending. The display reaches 00:00 after 1200 seconds, and the life arrives one second later.
  Single().lastTime = Now().AddDays(-3);
  StartCounter();
  lives().UseLife(1);
  Wait(1);
  EXPECT_EQ(Shown(), "4 19:59");
  Wait(1199);
  EXPECT_EQ(Shown(), "4 00:00");
  Wait(1);
  EXPECT_EQ(Shown(), "5 Full");
  EXPECT_EQ(Wallet().energy, 5);
}

TEST_F(LivesTest, TheTimeAwayGivesOneLifeUnlessItFillsTheCount) {
  struct Case {
    int lives;
    int minutes_away;
    bool gold_pass;
    std::string_view shown_a_second_later;
  };
  // A life takes 20 minutes. From 2 of 5 lives, 60 minutes cover all three missing ones and fill
  // the count; 50 do not, so one life comes and the countdown restarts. The gold pass raises the
  // cap to 8, so filling up takes 6 * 20 = 120 minutes.
  const Case cases[] = {
      {2, 5, false, "2 14:59"}, {2, 50, false, "3 19:59"}, {2, 60, false, "5 Full"},
      {7, 60, false, "7 Full"}, {2, 60, true, "3 19:59"},  {2, 120, true, "8 Full"},
  };
  for (const Case& test : cases) {
    Wallet().energy = test.lives;
    Single().lastTime = Now().AddSeconds(-test.minutes_away * kSecondsPerMinute);
    GoldPassHook::Instance().is_owned = [test] { return test.gold_pass; };
    StartCounter();
    Wait(1);
    EXPECT_EQ(Shown(), test.shown_a_second_later) << test.lives << " lives, " << test.minutes_away << " minutes";
  }
}

TEST_F(LivesTest, UnlimitedLivesSuspendTheCountUntilTheyEnd) {
  Wallet().energy = 0;
  StartCounter();
  lives().SetUnlimit(600);
  lives().UseLife(1);
  lives().AddLife(3);
  EXPECT_FALSE(lives().IsNoEnoughLife());
  Wait(1);
  EXPECT_EQ(Shown(), "∞ 09:59");
  Wait(600);
  // The 20 minutes ran on under the badge: 1200 - 601 = 599 seconds, or 09:59. The life used and
  // the three added left no trace.
  EXPECT_EQ(Shown(), "0 09:59");
  EXPECT_TRUE(lives().IsNoEnoughLife());
}

TEST_F(LivesTest, MinutesWonDuringALevelAreNotLostToAWindowThatRanOut) {
  lives().SetUnlimit(60);
  lives().SetUnlimit(60);
  EXPECT_EQ(lives().UnlimitedSecondsLeft(), 120);
  app().calendar().Set(Now().AddSeconds(1000));
  // The old window ended 880 seconds ago. Extending it from that end would leave 7200 - 880 = 6320
  // seconds, or 01:45:20.
  lives().SetUnlimit(2 * kSecondsPerHour);
  StartCounter();
  EXPECT_EQ(Shown(), "∞ 02:00:00");
}

TEST_F(LivesTest, AddingCapsTheCountEvenFromAbove) {
  Wallet().energy = 8;
  lives().AddLife(1);
  EXPECT_EQ(Wallet().energy, 5);
}

TEST(CountdownText, ALargerFormStartsOnlyAboveItsUnit) {
  EXPECT_EQ(FormatEventCountdown(-5), "00:00");
  EXPECT_EQ(FormatEventCountdown(3600), "60:00");
  EXPECT_EQ(FormatEventCountdown(3601), "1h 0m");
  EXPECT_EQ(FormatEventCountdown(86400), "24h 0m");
  EXPECT_EQ(FormatEventCountdown(97'300), "1d 3h");
  EXPECT_EQ(FormatClockCountdown(3600), "60:00");
  EXPECT_EQ(FormatClockCountdown(3909), "01:05:09");
}

TEST(CountdownText, ADayEndsAtTheMidnightAfterIt) {
  EXPECT_EQ(SecondsToDayEnd({2026, 3, 3}), kSecondsPerDay);
  EXPECT_EQ(SecondsToDayEnd({2026, 3, 3, 23, 59, 59}), 1);
  // Twelve hours to midnight plus two further days, counted across the end of March.
  EXPECT_EQ(SecondsToDayEnd({2026, 3, 31, 12, 0, 0}, 2), 2 * kSecondsPerDay + 12 * 3600);
}

}  // namespace
}  // namespace orvane
