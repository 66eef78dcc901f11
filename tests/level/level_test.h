#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "board/board_hooks.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/algorithm_validate.h"
#include "tests/support/board_test.h"

namespace orvane {

/// A level whose popups are only noted, so that a test plays the part of each.
class LevelTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    LevelScreens& screens = LevelScreens::Instance();
    screens.show_out_of_moves = [this] { ++banners; };
    screens.show_revive = [this](ReviveOffer shown) { offer = std::move(shown); };
    screens.show_lose = [this](std::vector<bool> done) { losses.push_back(std::move(done)); };
    screens.show_win = [this](bool) { ++wins; };
    screens.show_booster_purchase = [this](int booster) { purchase = booster; };
    screens.show_quit = [this](Node&) { ++quit_questions; };
  }

  static AlgorithmValidate& gate() { return AlgorithmValidate::Instance(); }

  /// Its bottom row makes three red pieces with MatchRed.
  static LevelSketch OneRedMatch() { return LevelSketch({".....", ".....", ".....", "RR.R."}).CalmRefill(); }
  void MatchRed() { Swap({3, 0}, {2, 0}); }

  void WaitFor(const std::function<bool()>& condition) { ASSERT_TRUE(driver().WaitUntil(condition, 60)); }

  /// As impatient as the gate's callers can ever be.
  void CallGateFor(double seconds) {
    driver().WaitUntil([] { return gate().CheckFallEnd(), false; }, seconds);
  }

  /// The letters of the specials on the board, sorted.
  static std::string Specials() {
    std::string letters;
    for (const Cell cell : board().cells()) {
      if (board().PieceAt(cell) && Piece(cell).IsArmed()) letters += LetterAt(cell);
    }
    std::ranges::sort(letters);
    return letters;
  }

  int banners = 0;
  int wins = 0;
  int quit_questions = 0;
  std::vector<std::vector<bool>> losses;
  std::optional<ReviveOffer> offer;
  std::optional<int> purchase;
};

}  // namespace orvane
