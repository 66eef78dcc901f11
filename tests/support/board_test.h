#pragma once

#include <string>
#include <vector>

#include "board/board_feature.h"
#include "board/game_control.h"
#include "board/obstacles/obstacle.h"
#include "board/pieces/element.h"
#include "dev/bot/board_letters.h"
#include "dev/bot/level_access.h"
#include "dev/bot/level_sketch.h"
#include "engine/catalog/catalog.h"
#include "tests/support/game_test.h"

namespace orvane {

inline void PrintTo(Cell cell, std::ostream* out) { *out << "cell " << cell.r << "," << cell.c; }

/// Plays a sketched level in the real game, by touch. Cells are {column from the left, row from the bottom}.
///
///     TEST_F(MatchTest, CountsALine) {
///       Enter(LevelSketch({".....", "RR.R."}).Target(TargetType::kRed, 10).CalmRefill());
///       Swap({3, 0}, {2, 0});
///       Settle();
///       EXPECT_EQ(Left(TargetType::kRed), 7);
///     }
class BoardTest : public GameTest {
 protected:
  using Letters = std::vector<std::string>;

  /// Seconds from a swipe to the step in which its pieces arrive, and matches and specials are set off.
  static constexpr double kSlide = 0.18;

  /// Returns once the board takes touches. It may be called again, for each case of a table.
  void Enter(const LevelSketch& sketch) { Enter(sketch.Build()); }
  void Enter(MapData level) {
    Catalog& catalog = Catalog::Instance();
    if (!catalog.FindLayout(kGameScene)) RegisterBoard();
    EnterLevel(driver(), std::move(level));
  }

  // Both return in the frame that takes the touch.

  void Swap(Cell from, Cell to) { SwipeCells(driver(), from, to); }
  void Tap(Cell cell) { driver().Tap(CellOnCanvas(cell)); }

  /// Waits for the end of the turn, and fails the test if that does not come or leaves the board unsound.
  void Settle() {
    ASSERT_TRUE(driver().WaitUntil([] { return IsSettled(board()); }, 60))
        << "the turn does not end: " << BoardDefect(board()) << " " << testing::PrintToString(Rows());
    EXPECT_EQ(BoardDefect(board()), "") << testing::PrintToString(Rows());
  }

  static GameControl& board() { return GameControl::Current(); }
  /// In the sketch's letters, with "i" for an item and "o" for an obstacle that has none.
  static Letters Rows() { return BoardLetters(board()); }
  static char LetterAt(Cell cell) { return Rows()[board().Col_InMap - 1 - cell.c][cell.r]; }
  /// An empty cell is a fault, for both.
  static Element& Piece(Cell cell) { return *board().Element_Arr[cell]; }
  static Obstacle& ObstacleIn(Cell cell) { return *board().Obstacle_Arr[cell]; }
  static int Left(TargetType type) { return board().RemainingOf(type); }
  static int Moves() { return board().m_moveNum; }
};

}  // namespace orvane
