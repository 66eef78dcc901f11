/*
 * Checks when the super ball introduces itself and how wins fill it, through visits that leave at
 * most one chosen popup in the queue. Level, count and clock are set by script, so a week or eight
 * wins cost no play.
 */
#include "app/level_end/lose_layer.h"
#include "tests/events/home_visit_test.h"

namespace orvane {
namespace {

using SuperBallTest = HomeVisitTest;

TEST_F(SuperBallTest, IsIntroducedWeeklyUntilItsRulesHaveBeenSeen) {
  Set("GameConfig.walletData.curLevel", 290);
  GoHome(PopLayerName::SuperBall);
  Run("expect no SuperBall\nexpect no superBallBtn\nset GameConfig.walletData.curLevel 291");
  // This visit drops the queued introduction unseen, but it still uses up the week, so the next
  // visit brings none.
  GoHome();
  GoHome(PopLayerName::SuperBall);
  Run("expect no SuperBall\nclock +7d");
  GoHome(PopLayerName::SuperBall);
  Run("wait 1\ntap SuperBallGuide\ntap playBtn\nclock +7d");
  GoHome(PopLayerName::SuperBall);
  Run("expect no SuperBall\ntap superBallBtn\nuntil SuperBall\nexpect no SuperBallGuide");
}

TEST_F(SuperBallTest, TenWinsOpenItAndOneLossEndsIt) {
  Run("set GameConfig.walletData.curLevel 291\nset GameConfig.gameProgress.superball_count 8");
  ReturnFromWin();
  Wait(3);
  CountFailedAttempt();  // While it fills, a loss costs nothing.
  ReturnFromWin();
  // Queued after the return, since GoHome would have dropped it. It must wait behind
  // ActiveSuperBall, which ignores a tap at first and closes on one a second later.
  UIPopManager::Instance().AddPopList(PopLayerName::Rate);
  Run("until ActiveSuperBall\nexpect text:9/10\ntap at:10,10\nexpect ActiveSuperBall");
  Run("wait 1\ntap at:10,10\nuntil RateLayer 1");

  ReturnFromWin();
  Run("wait 3\nexpect text:10/10\nexpect GameConfig.gameProgress.superball_count == 10");
  EXPECT_TRUE(SavedProgress().superball_open);
  CountFailedAttempt();
  GoHome();
  Run("expect text:0/10\nexpect GameConfig.gameProgress.superball_open == false");
}

}  // namespace
}  // namespace orvane
