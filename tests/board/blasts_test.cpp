/*
 * Fires rockets, bombs, balls and their pairs on a 9 by 9 field and checks when and how often each
 * cell is struck. A test enters a sketched field, taps or swaps, waits for a set moment in the
 * blast and then reads clearing pieces, obstacle levels, targets and task counts. The moments
 * matter: many checks fall between the charge and the strike, or between two strikes. The board
 * must also stay busy until the blast has done its work, or the move would be judged too soon.
 */
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/board/specials_test.h"

namespace orvane {
namespace {

using BlastTest = SpecialsTest;

TEST_F(BlastTest, ARocketStrikesItsLineOnceAndEndsTheMove) {
  Enter(Field()
            .Put(kMiddle, '-')
            .Put({0, 4}, 'R')
            .Put({2, 4}, 'R')
            .Put({8, 4}, 'R')
            .Put({4, 5}, 'R')
            .Obstacle(ObstacleKind::kBox, {6, 4}, 1, 2)
            .Target(TargetType::kRed, 10));
  // Three reds stand in the rocket's line and the one at {4, 5} lies beside it, so the target
  // falls from 10 to 7. The box starts at level 2 and would be gone if the line struck twice.
  Tap(kMiddle);
  Wait(0.2);
  EXPECT_EQ(Moves(), 19);
  EXPECT_EQ(Left(TargetType::kRed), 7);
  EXPECT_EQ(ObstacleIn({6, 4}).m_level, 1);
  EXPECT_EQ(tasks[BoardTask::kRockets], 20);
  EXPECT_EQ(end_steps, "oc");
  Settle();
}

TEST_F(BlastTest, ARowEmptiesAtOnceAndAColumnOutwards) {
  // Measures the time from the first removal of the two watched pieces to the last. The handles
  // turn empty when their pieces go, and the first cell holds the rocket itself.
  const auto gap_between_removals = [this](char rocket, Cell far) {
    Enter(Field().Put({0, 0}, rocket));
    const Handle<Element> first = Piece({0, 0});
    const Handle<Element> last = Piece(far);
    Tap({0, 0});
    driver().WaitUntil([&] { return !first || !last; }, 2);
    const double start = GameTime();
    driver().WaitUntil([&] { return !first && !last; }, 2);
    return GameTime() - start;
  };
  EXPECT_NEAR(gap_between_removals('-', {8, 0}), 0, 0.02);
  // The far piece is 8 cells away, and 8 times 0.03 s is 0.24 s.
  EXPECT_NEAR(gap_between_removals('|', {0, 8}), 0.24, 0.02);
}

// Each piece of a rocket's line leaves behind a chain of waits: its strike, 0.03 s a cell away, and then its
// clearing. The chain keeps its due times, so a row of nine empties in one step, and a column a cell each 1.8 steps.
TEST_F(BlastTest, ALinesPiecesLeaveOnTheStepsThatTheirWaitsAddUpTo) {
  const struct {
    char rocket;
    Cell step;
    std::vector<int64_t> left;  // Steps after the blast, which the tap's release starts, for the cells 0 to 8 away.
  } cases[] = {
      {'-', {1, 0}, {33, 33, 33, 33, 33, 33, 33, 33, 33}},  // 0.24 s + 0.3 s: 32.4 steps.
      {'|', {0, 1}, {33, 35, 36, 38, 40, 42, 44, 45, 47}},  // And 1.8 steps more for each cell.
  };
  // A piece leaves on the first whole step at or after its due time. In the column 32.4, 34.2 and
  // 36.0 give steps 33, 35 and 36, and the last cell's 46.8 gives 47.
  for (const auto& [rocket, step, left] : cases) {
    Enter(Field().Put({0, 0}, rocket));
    std::vector<Handle<Element>> pieces;
    for (int distance = 0; distance <= 8; ++distance) pieces.push_back(Piece(step * distance));
    std::vector<int64_t> gone(pieces.size(), -1);
    const int64_t blast = StepCount() + 2;  // A press and a release.
    Tap({0, 0});
    driver().WaitUntil(
        [&] {
          for (size_t i = 0; i < pieces.size(); ++i) {
            // The step is noted only once for each piece, as -1 marks those that have not left
            // yet.
            if (!pieces[i] && gone[i] < 0) gone[i] = StepCount() - blast;
          }
          return std::ranges::count(gone, -1) == 0;
        },
        2);
    EXPECT_EQ(gone, left) << rocket;
  }
}

TEST_F(BlastTest, ARocketCarriesCarpetOnwardsFromWhereItMeetsIt) {
  Enter(Field().Put(kMiddle, '-').Floor(FloorEntry::kCarpet, {6, 4}).Target(TargetType::kCarpet, 80));
  const int before = Left(TargetType::kCarpet);
  // As a booster does at the start of a level: outside a move, so no end-of-move steps follow.
  specials().MatchRow({3, 4}, kNoWave, false, kRocketCellTime);
  // The carpet is laid within the call itself, from column 6 to the edge, while the cells before
  // it stay bare. The target follows later, by 2 for the new cells 7 and 8.
  for (int r = 0; r < 9; ++r) EXPECT_EQ((board().GrassBg_Arr[{r, 4}]), r >= 6) << r;
  EXPECT_FALSE(board().IsQuiet());
  Wait(0.4);
  EXPECT_EQ(Left(TargetType::kCarpet), before - 2);
}

TEST_F(BlastTest, EachPairStrikesItsShapeWhicheverIsDragged) {
  struct Case {
    const char* pair;
    double strikes_by;
    int cells;
    BoardTask task;
    int progress;
    const char* end_steps;
  };
  // On this field a cross is 9 + 9 - 1 = 17 cells, three rows with three columns are 27 + 27 - 9 =
  // 45, and 81 is everything. Rocket progress is 20 a line, so two lines make 40 and six make 120.
  const Case cases[] = {
      {"-|", 0.2, 17, BoardTask::kRockets, 40, "oc"},   {"-T", 0.9, 45, BoardTask::kRockets, 120, "oc"},
      {"T|", 0.9, 45, BoardTask::kBombs, 50, "oc"},     {"TT", 1.1, 81, BoardTask::kBombs, 50, "o"},
      {"CC", 1.5, 81, BoardTask::kColorBalls, 20, "o"}, {"FF", 0.25, 5, BoardTask::kPropellers, 3, ""},
      {"F-", 0.1, 5, BoardTask::kPropellers, 1, ""},    {"TF", 0.1, 5, BoardTask::kPropellers, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    // The first letter is the piece that is dragged, onto the second in the middle. A rocket with
    // a bomb appears in both orders and must reach the same 45 cells.
    Enter(Field().Put(kMiddle.left(), c.pair[0]).Put(kMiddle, c.pair[1]));
    Swap(kMiddle.left(), kMiddle);
    Wait(kSlide + c.strikes_by);
    EXPECT_EQ(Clearing(), c.cells);
    EXPECT_EQ(tasks[c.task], c.progress);
    EXPECT_EQ(end_steps, c.end_steps);
    Settle();
    EXPECT_EQ(Moves(), 19);
    EXPECT_EQ(Duds(), 0);
  }
}

TEST_F(BlastTest, TheSixLinesOfRocketAndTntAreOneWaveAndHoldTheLastMove) {
  Enter(Field().Put({3, 4}, '-').Put(kMiddle, 'T').Obstacle(ObstacleKind::kTrunk, {5, 6}).Moves(1));
  ASSERT_EQ(ObstacleIn({5, 5}).m_level, 5);
  Swap({3, 4}, kMiddle);
  Wait(kSlide + 0.65);
  // The charge is still running: no piece is clearing and the only move is spent. If the board
  // counted as quiet here, the level could be judged before the blast had struck.
  EXPECT_EQ(Clearing(), 0);
  EXPECT_FALSE(board().IsQuiet());
  Wait(0.3);
  // Several of the six lines cross the trunk, yet it loses a single level because they share one
  // wave.
  EXPECT_EQ(ObstacleIn({5, 5}).m_level, 4);
}

TEST_F(BlastTest, RocketAndTntClearThreeRowsAndThreeColumnsAfterTheirCharge) {
  Enter(Field().Put({3, 4}, '-').Put(kMiddle, 'T').Obstacle(ObstacleKind::kTrunk, {5, 6}));
  BoardHooks::Instance().running_task = [] { return BoardTask::kRockets; };
  // The handles are gathered before the swap, since the blast empties the cells and later pieces
  // would take their place.
  std::vector<Handle<Element>> crossed;
  for (const Cell cell : board().cells()) {
    const bool in_cross = std::abs(cell.r - kMiddle.r) <= 1 || std::abs(cell.c - kMiddle.c) <= 1;
    if (in_cross && board().PieceAt(cell)) crossed.push_back(Piece(cell));
  }
  ASSERT_EQ(crossed.size(), 45u - 3);  // The trunk stands in three of the cells.
  Swap({3, 4}, kMiddle);
  Wait(kSlide + 0.65);
  EXPECT_EQ(Clearing(), 0);
  EXPECT_EQ(ObstacleIn({5, 5}).m_level, 5);
  Wait(0.4);
  // Some of the pieces may already have gone by now, so an empty handle counts as struck.
  EXPECT_TRUE(std::ranges::all_of(crossed, [](const Handle<Element>& piece) { return !piece || piece->IsClearing(); }));
  EXPECT_EQ(ObstacleIn({5, 5}).m_level, 4);
  EXPECT_EQ(tasks[BoardTask::kRockets], 120);
  Settle();
  EXPECT_EQ(Moves(), 19);
}

TEST_F(BlastTest, BigBlastsCountTheirCarpetBeforeTheLastMoveIsJudged) {
  for (const char special : {'T', 'C'}) {
    // The middle has its carpet from the start, so the target of 80 is exactly the rest of the 81
    // cells. All of it must be counted at the strike, as no move is left to make up for it.
    Enter(Field()
              .Put({3, 4}, special)
              .Put(kMiddle, special)
              .Floor(FloorEntry::kCarpet, kMiddle)
              .Target(TargetType::kCarpet, 80)
              .Moves(1));
    Swap({3, 4}, kMiddle);
    Wait(kSlide + (special == 'T' ? 1.1 : 1.5));
    EXPECT_EQ(Left(TargetType::kCarpet), 0) << special;
  }
}

TEST_F(BlastTest, TwoSuperBallsStrikeTwiceAndDoubleTheDuelHits) {
  // The cell marked '#' leaves 80 of the 81, and 80 hits counted double make the 160 expected
  // below.
  Enter(Field().Put({3, 4}, 'C').Put(kMiddle, 'C').Put({0, 0}, '#').Obstacle(ObstacleKind::kStone, {8, 0}, 0, 3));
  SavedProgress().superball_open = true;
  BoardHooks::Instance().duel_running = [] { return true; };
  Swap({3, 4}, kMiddle);
  Wait(kSlide + 1.5);
  EXPECT_EQ(ObstacleIn({8, 0}).m_level, 2);
  // Between the two strikes the end-of-move steps must not have run; they follow the second.
  EXPECT_EQ(end_steps, "");
  Wait(0.35);
  EXPECT_EQ(ObstacleIn({8, 0}).m_level, 1);
  EXPECT_EQ(end_steps, "o");
  EXPECT_EQ(duel_hits, 160);
  Wait(2);  // The counter's last updates fall after its removal.
}

TEST_F(BlastTest, BuildingCountsForTheEventsAndNeedsNoPiece) {
  // The cell has no piece in it, so the counting cannot depend on one being there.
  Enter(Field().Put({0, 8}, '#'));
  std::vector<AnimalTally> tallies;
  BoardHooks::Instance().count_for_animals = [&](AnimalTally tally) { tallies.push_back(tally); };
  BoardHooks::Instance().books_phase = [] { return BooksPhase::kDrone; };
  Global().isOpenBooks = true;
  for (int code = 1; code <= 5; ++code) specials().MakeCombine({0, 8}, SpecialFromCode(code), true);

  // Five codes give four tallies, and the five together raise the book score by 1.
  EXPECT_EQ(tallies,
            (std::vector{AnimalTally::kRockets, AnimalTally::kRockets, AnimalTally::kBombs, AnimalTally::kColorBalls}));
  EXPECT_EQ(Global().bookScore, 1);
  // Even without a piece, building keeps the board busy for a short while.
  EXPECT_FALSE(board().IsQuiet());
  Wait(0.35);
  EXPECT_TRUE(board().IsQuiet());
}

}  // namespace
}  // namespace orvane
