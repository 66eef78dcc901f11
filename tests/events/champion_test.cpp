/*
 * Plays past the last level, 3000, into champion mode, where numbered rounds replace levels and
 * wins add to a score. WinAndGoHome finishes a board without playing it out and returns to a quiet
 * home screen, which lets one test chain several rounds and then lose one.
 */
#include "board/board_hooks.h"
#include "board/game_control.h"
#include "dev/bot/level_access.h"
#include "foundation/team/user_manager.h"
#include "level/algorithm_validate.h"
#include "tests/events/home_visit_test.h"

namespace orvane {
namespace {

class ChampionTest : public HomeVisitTest {
 protected:
  void WaitForBoard() { Run("until cell:4,4\nwait 4\nsettle"); }
  void WinAndGoHome() {
    WaitForBoard();
    AlgorithmValidate::Instance().ImmediateWin();
    // A round's board may hold fewer plain pieces than moves, and then the bonus waits for a tap.
    Run("until logoSkel\ntap at:360,200\nuntil WinLayer2\nuntil \"text:Tap to continue\"\nwait 1\ntap "
        "at:360,700\nuntil startBtn");
    // Popups queued by the win would otherwise open over the home screen and cover startBtn.
    UIPopManager::Instance().popLists.clear();
    Run("wait 4\nhome quiet");
  }
};

TEST_F(ChampionTest, TheLastLevelLeadsIntoRounds) {
  Run("set GameConfig.walletData.curLevel 3000\nhome quiet\ntap startBtn\nexpect StartLayer\nlevel 3000");
  WinAndGoHome();
  Run("tap startBtn\ntap enterBtn\nwait 2\nhome quiet\nexpect text:Round");

  // championCount is a running total: the first four rounds add one each, and the fifth adds
  // three, from 4 to 7.
  for (const int score : {1, 2, 3, 4, 7}) {
    Run(fmt::format("tap startBtn\nuntil \"text:Round {}\"\ntap playBtn2", Wallet().championLv));
    WinAndGoHome();
    EXPECT_EQ(Wallet().championCount, score);
  }

  Run("tap startBtn\ntap playBtn2");
  WaitForBoard();
  SavedProgress().superball_open = true;
  LevelScreens::Instance().show_champion_lose();
  // The tap in the corner must not close the popup. The restart shows that the loss was saved:
  // still round 6, one failure counted and the superball gone.
  Run("wait 0.5\ntap at:5,5\nwait 0.5\nexpect \"text:Round 6\"\ntap ChampionLose/bg/closeBtn\nuntil startBtn\nrestart");
  EXPECT_EQ(Wallet().championLv, 6);
  EXPECT_EQ(Wallet().curLevel, 3001);
  EXPECT_EQ(SavedProgress().levelFailCount, 1);
  EXPECT_FALSE(SavedProgress().superball_open);
}

TEST_F(ChampionTest, TheRankingScreenOpensFromTheHomeScreenInChampionMode) {
  Run("set GameConfig.walletData.curLevel 3001\nhome quiet\nexpect no championBtn");
  Run("set GameConfig.walletData.isChampion true\nrestart\nhome quiet\ntap championBtn\nuntil ChampionRank 3");
  Run("tap ChampionRank/bg/header/closeBtn\nwait 1\nexpect no ChampionRank\nexpect free startBtn");
}

}  // namespace
}  // namespace orvane
