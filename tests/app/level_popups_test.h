#pragma once

#include "board/model/map_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/support/board_test.h"

namespace orvane {

/// Goes between the home screen and a sketched level by touch, as a player does.
class LevelPopupsTest : public BoardTest {
 protected:
  /// MatchRed meets its first target.
  static LevelSketch OneMatch() {
    return LevelSketch({".....", ".....", ".....", "RR.R."}).CalmRefill().Target(TargetType::kRed, 3);
  }
  static LevelSketch Hopeless() { return OneMatch().Target(TargetType::kBlue, 99).Moves(1); }
  void MatchRed() { Swap({3, 0}, {2, 0}); }

  void OpenStartPopup(int level, const LevelSketch& sketch = OneMatch()) {
    Wallet().curLevel = level;
    MapManager::Instance().Substitute(level, sketch.Build());
    Run("home quiet\ntap startBtn\nuntil StartLayer\nwait 0.5");
  }

  void EnterAt(int level, const LevelSketch& sketch) {
    Wallet().curLevel = level;
    Enter(sketch);
  }

  /// Through the loading cover, and past all that is brought onto the board.
  void AwaitBoard() {
    Wait(1);
    ASSERT_TRUE(driver().WaitUntil([] { return GameControl::Find() && IsSettled(board()); }, 30));
    Wait(1);
  }

  /// Skips the bonus, and returns once the win popup takes taps.
  void WinByOneMatch() {
    MatchRed();
    Run("until logoSkel\ntap at:360,200\nuntil WinLayer2\nwait 2");
  }

  static long CountOnBoard(char letter) {
    long count = 0;
    for (const std::string& row : Rows()) count += std::ranges::count(row, letter);
    return count;
  }
};

}  // namespace orvane
