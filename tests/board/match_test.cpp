/*
 * Plays matches on small boards and checks what they clear, build and count. A test draws a level
 * as rows of letters, with cell {0, 0} at the bottom left, then swaps or clears pieces and moves
 * the driver's time on. Checks made before Settle look at the board in the middle of its reaction,
 * so their waits are tied to the timing of the slide and of the clearing.
 */
#include "board/board_hooks.h"
#include "board/rules/algorithm_match.h"
#include "board/rules/algorithm_swap.h"
#include "foundation/state/global.h"
#include "tests/support/board_test.h"

namespace orvane {
namespace {

using MatchTest = BoardTest;

TEST_F(MatchTest, ALineCountsEmptiesAndRefills) {
  Enter(LevelSketch({".....", ".....", "RRYRB"}).Target(TargetType::kRed, 10).CalmRefill());
  const Handle<Element> red = Piece({0, 0});
  Run("drag cell:3,0 cell:2,0");
  EXPECT_TRUE(driver().WaitUntil([&] { return red->IsClearing(); }, kSlide));
  // The target is counted down as the clearing starts, while the pieces are still on the board.
  EXPECT_EQ(Left(TargetType::kRed), 7);
  Run("expect text:19");
  Settle();
  EXPECT_EQ(Run("board").find(R"({"moves":19,"targets":[{"type":1,"left":7}],"settled":true,"rows":[")"), 0u);

  Enter(LevelSketch({".....", ".....", "RRYRB"}));
  const Handle<Element> next_red = Piece({0, 0});
  Swap({3, 0}, {2, 0});
  Wait(kSlide);
  Wait(0.2);  // The pieces leave 0.18 s + 0.22 s after the swipe, on its 24th step: the slide's 10.8 steps are not
              // rounded up.
  EXPECT_TRUE(next_red);
  // At 60 steps a second 0.40 s ends on step 24. The two waits take the 23 before it, so the two
  // checks pin the moment to a single step.
  driver().Frame();
  EXPECT_FALSE(next_red);
}

TEST_F(MatchTest, AShapeBuildsItsSpecialAtTheMovedPiece) {
  // The red at {2, 3} is moved down to {2, 2}.
  const struct {
    Letters rows;
    char built;
    // Includes the moved piece. In the sixth case the line of four decides the special, yet the
    // square's lower two reds go as well: 4 + 2 = 6.
    int cleared;
  } cases[] = {
      {{".....", "..R..", "RRYR.", ".....", "....."}, '|', 4},
      {{".....", "..R..", "RRY..", "..R..", "..R.."}, 'T', 5},
      {{".....", "..R..", "RRYRR", "..R..", "..R.."}, 'C', 7},
      {{".....", "..R..", "..YR.", "..RR.", "....."}, 'F', 4},
      {{".....", "..R..", ".RYR.", "..RR.", "....."}, 'F', 5},
      {{".....", "..R..", "RRYR.", "..RR.", "....."}, '|', 6},
      // A line that crosses elsewhere is no part of the match.
      {{".....", "..R..", "RRY..", "R....", "B...."}, 'R', 3},
  };
  for (const auto& [rows, built, cleared] : cases) {
    SCOPED_TRACE(testing::PrintToString(rows));
    Enter(LevelSketch(rows).Target(TargetType::kRed, 10));
    Swap({2, 3}, {2, 2});
    // Just before cleared pieces leave at 0.22 s. A special is already in place, and in the last
    // case the red that is being cleared still reads as R.
    Wait(kSlide + 0.21);
    EXPECT_EQ(LetterAt({2, 2}), built);
    EXPECT_EQ(Left(TargetType::kRed), 10 - cleared);
    EXPECT_EQ(board().texiaoCount, built == 'R' ? 0 : 1);
    Settle();
  }

  Enter({"R..", "YR.", "R..", "R.."});
  Swap({1, 2}, {0, 2});
  Wait(kSlide + 0.21);
  EXPECT_EQ(LetterAt({0, 2}), '-');
}

TEST_F(MatchTest, ALandingBuildsOnlyItsStrongestSpecial) {
  // The two reds of column 2 land in a line of five and a line of three, which also make squares.
  Enter(LevelSketch({"..Y..", "..R..", "..R..", "YRBRY", "RRBRR"}).Target(TargetType::kRed, 20));
  // With both blues gone the reds drop to rows 0 and 1. Five reds below and three above are all
  // cleared: 20 - 8 = 12.
  Piece({2, 0}).Clear(0);
  Piece({2, 1}).Clear(0);
  ASSERT_TRUE(driver().WaitUntil([] { return board().m_combineNum > 0; }, 2));
  EXPECT_EQ(board().m_combineNum, 1);
  EXPECT_EQ(LetterAt({2, 0}), 'C');
  EXPECT_EQ(Left(TargetType::kRed), 12);
  // Stays 0 for a landing, whereas a special built by a swap counts 1.
  EXPECT_EQ(board().texiaoCount, 0);
}

TEST_F(MatchTest, ACrateGoesOnTheSecondMatchAndAStoneOnlyToASpecial) {
  LevelSketch sketch({"######", "#RRYR#", "#?s##-", "BBYB##"});
  Enter(sketch.Obstacle(ObstacleKind::kBox, {1, 1}, 1, 2).Target(TargetType::kWoodenBox, 2));
  // Both matches lie beside the box and the stone. The box loses a layer to each, from two to w to
  // an empty cell; the stone stays s.
  for (const auto& [from, row] : {std::pair(Cell{4, 2}, "#ws##-"), {{3, 0}, "#_s##-"}}) {
    Swap(from, from.left());
    Settle();
    EXPECT_EQ(Rows()[2], row);
  }
  EXPECT_EQ(Left(TargetType::kWoodenBox), 1);
  Tap({5, 1});
  Settle();
  EXPECT_FALSE(board().ObstacleAt({2, 1}));
}

TEST_F(MatchTest, ACoveredPieceJoinsNoMatchEvenAsItsCentre) {
  for (const CoverEntry cover : {CoverEntry::kJam, CoverEntry::kRoof}) {
    Enter(LevelSketch({"....", "....", "RRR."}).Cover(cover, {1, 0}));
    Wait(1);
    // Uncovered, the three reds would be a line as they stand.
    EXPECT_FALSE(AlgorithmMatch::Instance().MatchAll());
    EXPECT_EQ(Rows().back(), "RRRP");
  }
}

TEST_F(MatchTest, AClearedPieceEmptiesTheCellThatItHoldsByThen) {
  Enter(LevelSketch({".....", "Y...R"}).CalmRefill());
  const Handle<Element> survivor = Piece({4, 0});
  Piece({0, 0}).Clear(0.2f);
  // Exchanges the data of the two cells but not the nodes, so the survivor's node is placed by
  // hand. The pending clear now has to empty {4, 0}.
  AlgorithmSwap::Instance().SwapElementData(Piece({0, 0}), {4, 0});
  survivor->node().SetPosition(board().GetPoint({0, 0}));
  Settle();
  EXPECT_EQ(board().Element_Arr[(Cell{0, 0})], survivor);
  EXPECT_TRUE(board().PieceAt({4, 0}));
}

TEST_F(MatchTest, ReportsGreenPiecesAndScoresBlueOnesForTheBooks) {
  Run("set GameConfig.walletData.curLevel 24");
  Enter({"RY.YR", "BBGBY", "GGBGR"});
  int task_amount = 0;
  int animal_pieces = 0;
  BoardHooks& hooks = BoardHooks::Instance();
  hooks.count_task = [&](BoardTask task, int amount) { task_amount += task == BoardTask::kGreenPieces ? amount : 0; };
  hooks.count_for_animals = [&](AnimalTally tally) { animal_pieces += tally == AnimalTally::kPieces; };
  hooks.books_phase = [] { return BooksPhase::kBook; };
  Global().isOpenBooks = true;
  // Completes two lines of four at once, green in the bottom row and blue above it.
  Swap({2, 0}, {2, 1});
  Wait(kSlide);
  EXPECT_EQ(task_amount, 4);
  EXPECT_EQ(animal_pieces, 4);
  EXPECT_EQ(Global().bookScore, 4);
}

}  // namespace
}  // namespace orvane
