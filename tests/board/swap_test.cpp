/*
 * Drives a real board with swipes, taps and raw pointer events and checks what each touch does to
 * the pieces, the move counter and the targets. Each test enters a sketched level, touches it,
 * then lets a measured time pass or settles the board before it looks. Pieces are judged by their
 * offset from the centre of their cell, which shows a slide or bounce under way, and by the
 * letters of the rows, which show where they ended up. Cells are written column first, with row 0
 * at the bottom.
 */
#include <algorithm>

#include "board/rules/algorithm_match.h"
#include "board/rules/algorithm_swap.h"
#include "dev/bot/move_choice.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "tests/support/board_test.h"

namespace orvane {
namespace {

class SwapTest : public BoardTest {
 protected:
  /// Swiping {3, 0} to the left makes a red line.
  static LevelSketch RedLine() { return LevelSketch({".....", ".....", ".....", "RRYRB"}).CalmRefill(); }
  // Zero when the piece rests in its cell. It reads the node, which slides and bounces move; a
  // hint shows on the body inside it instead.
  static Vec2 OffCentre(Cell cell) { return Piece(cell).node().position() - board().GetPoint(cell); }
};

TEST_F(SwapTest, ANineByNineLevelStandsStillAndAnswersEveryKindOfTouch) {
  Enter(LevelSketch::Filled(9, 9));
  EXPECT_EQ(board().m_elementRoot->child_count(), 81);
  EXPECT_FALSE(AlgorithmMatch::Instance().MatchAll());
  EXPECT_EQ(Moves(), 20);

  const auto nudging = [] {
    return std::ranges::any_of(board().cells(), [](Cell cell) { return Piece(cell).body().position() != Vec2(0); });
  };
  // The first hint must start between 4 and 5.1 seconds after entering, with no touch in between.
  EXPECT_FALSE(driver().WaitUntil(nudging, 4));
  EXPECT_TRUE(driver().WaitUntil(nudging, 1.1));

  // The first pair of neighbours in the bottom row whose exchange makes nothing.
  const auto makes_nothing = [](Cell from) {
    // Exchanges the two pieces in the board's data only, so both lines can be checked without a
    // slide. Afterwards Piece(from) is the former neighbour, so the same call again restores the
    // order; skipping it would leave the board altered for the next candidate.
    AlgorithmSwap::Instance().SwapElementData(Piece(from), from.right());
    const bool matches = AlgorithmMatch::Instance().CheckMatch(from, false) ||
                         AlgorithmMatch::Instance().CheckMatch(from.right(), false);
    AlgorithmSwap::Instance().SwapElementData(Piece(from), from.right());
    return !matches;
  };
  Cell from{0, 0};
  while (from.r < 7 && !makes_nothing(from)) from = from.right();
  // The loop also stops at column 7, the last with a neighbour on a board nine wide, without
  // having tested it, so the pair is checked once more here.
  ASSERT_TRUE(makes_nothing(from)) << testing::PrintToString(Rows());
  const Letters before = Rows();
  Swap(from, from.right());
  Wait(0.3);
  // Out and back takes between 0.3 and 0.36 seconds: here the piece is still on its way home.
  EXPECT_GT(glm::length(OffCentre(from)), 1);
  Wait(0.06);
  EXPECT_EQ(OffCentre(from), Vec2(0));
  EXPECT_EQ(OffCentre(from.right()), Vec2(0));
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(Moves(), 20);

  const Cell edge{4, 0};
  Swap(edge, edge.below());
  float furthest = 0;
  // The offset is sampled before each frame is run. Down is negative y, hence the minus sign.
  for (int frame = 0; frame < 20; ++frame, driver().Frame()) furthest = std::max(furthest, -OffCentre(edge).y);
  EXPECT_NEAR(furthest, 16, 1.5);
  EXPECT_EQ(OffCentre(edge), Vec2(0));
  EXPECT_EQ(Moves(), 20);
}

TEST_F(SwapTest, AUselessSwapComesBackAndCostsNothing) {
  Enter(RedLine());
  const Letters before = Rows();
  // This turns RRYRB into RRYBR, which lines nothing up.
  Swap({4, 0}, {3, 0});
  Wait(0.16);
  EXPECT_LT(OffCentre({4, 0}).x, -60);
  Swap({2, 1}, {2, 0});  // Refused: the board is locked until the pieces are back.
  Wait(0.19);
  EXPECT_EQ(OffCentre({4, 0}), Vec2(0));
  EXPECT_EQ(OffCentre({2, 1}), Vec2(0));
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(Moves(), 20);
  // The same board now accepts a swipe, so the lock was released, and the move is charged at once.
  Swap({3, 0}, {2, 0});
  EXPECT_EQ(Moves(), 19);
}

TEST_F(SwapTest, ASwipeThatReachesNothingBounces) {
  // In the last three cases the yellow piece is still there under its cage or cover, so an
  // exchange would complete the red line; an unchanged move count shows that it was refused.
  const std::pair<LevelSketch, Cell> cases[] = {
      {RedLine(), {3, -1}},
      {RedLine().Put({2, 0}, 'w'), {2, 0}},
      {RedLine().Put({2, 0}, ':'), {2, 0}},
      {RedLine().Cage({2, 0}), {2, 0}},
      {RedLine().Cover(CoverEntry::kJam, {2, 0}), {2, 0}},
      {RedLine().Cover(CoverEntry::kRoof, {2, 0}), {2, 0}},
  };
  for (const auto& [sketch, towards] : cases) {
    Enter(sketch);
    Swap({3, 0}, towards);
    float furthest = 0;
    for (int frame = 0; frame < 20; ++frame, driver().Frame()) {
      // Projects the offset onto the swipe, so one check serves both directions. Towards {2, 0}
      // the step is (-1, 0), and an offset of (-16, 0) gives 16.
      furthest = std::max(furthest, glm::dot(OffCentre({3, 0}), (towards - Cell{3, 0}).ToVec()));
    }
    EXPECT_NEAR(furthest, 16, 1.5);
    EXPECT_EQ(OffCentre({3, 0}), Vec2(0));
    EXPECT_EQ(Moves(), 20);
  }
}

TEST_F(SwapTest, OnlyADragOfMoreThanTenPixelsIsASwipe) {
  // Each axis counts by itself: (-10, 10) is about 14 pixels long, yet neither part exceeds 10. An
  // exact diagonal such as (-30, 30) favours no axis and is refused too.
  for (const auto& [pixels, moves] : {std::pair(Vec2(-10, 10), 20), {{-30, 30}, 20}, {{-10.5f, 0}, 19}}) {
    Enter(RedLine());
    // Whole pixels keep the drag exact, so that 10 and 10.5 fall on their own sides of the limit.
    const Vec2 start = glm::round(CanvasToPixels(CellOnCanvas({3, 0})));
    Input::Instance().PointerDown(start);
    Input::Instance().PointerMove(start + pixels);
    Input::Instance().PointerUp(start + pixels);
    driver().Frame();
    EXPECT_EQ(Moves(), moves) << pixels.x;
  }
}

TEST_F(SwapTest, AHintComesOnTheFifthIdleTick) {
  Enter(RedLine());
  const auto nudging = [] {
    return std::ranges::any_of(board().cells(), [](Cell cell) { return Piece(cell).body().position() != Vec2(0); });
  };
  EXPECT_FALSE(driver().WaitUntil(nudging, 4));
  EXPECT_TRUE(driver().WaitUntil(nudging, 1.1));
}

TEST_F(SwapTest, OnlyATapOnASpecialCostsAMove) {
  // A target of 50 is more than the 20 cells of the board, so the special cannot complete the
  // level.
  Enter(RedLine().Put({4, 3}, '-').Target(TargetType::kPink, 50));
  Tap({0, 0});
  EXPECT_EQ(Moves(), 20);
  Tap({4, 3});
  EXPECT_EQ(Moves(), 19);
  Wait(0.2);
  EXPECT_EQ(Left(TargetType::kPink), 48);
  Settle();
}

TEST_F(SwapTest, AColourBallDoesNotMoveWithAnItem) {
  Enter(RedLine().Put({0, 2}, 'C').Item(PieceKind::kTrinket, {1, 2}));
  Swap({0, 2}, {1, 2});
  Settle();
  EXPECT_EQ(Moves(), 20);
  EXPECT_EQ(LetterAt({0, 2}), 'C');
}

TEST_F(SwapTest, ASwipeIntoAnEmptyCellRefillsTheCellItLeft) {
  Enter(LevelSketch({"^^^..", "###..", "RR_R."}).Target(TargetType::kRed, 10).CalmRefill());
  Swap({3, 0}, {2, 0});
  Wait(kSlide + 0.1);
  // The swiped piece fills the gap in RR_R and makes three reds: 10 - 3 = 7.
  EXPECT_EQ(Left(TargetType::kRed), 7);
  EXPECT_TRUE(board().PieceAt({3, 0}));
  Settle();
}

TEST_F(SwapTest, TheTurnEndsThoughAPieceIsDestroyedInTheSlide) {
  // Each end of the slide loses its piece in turn, right after the swipe, and both cells must be
  // filled again.
  for (const Cell lost : {Cell{2, 0}, Cell{3, 0}}) {
    Enter({".....", ".....", "RRYRB"});
    Swap({3, 0}, {2, 0});
    Piece(lost).Discard();
    Settle();
    EXPECT_TRUE(board().PieceAt(lost));
  }
}

TEST_F(SwapTest, TouchesDuringCascadesLeaveTheBoardSound) {
  LevelSketch sketch({"^??????^", "????????", "?C??:??F", "????????", "??#???w?", "????T???", "????????", "?|??????"});
  sketch.Item(PieceKind::kTraveller, {3, 1}, 2).Obstacle(ObstacleKind::kMagicHat, {5, 0}).Cage({1, 2}, 2);
  Enter(sketch.Target(TargetType::kPink, 999).Moves(999));
  // The fixed seed makes a failing run repeatable.
  Random random(1);
  for (int touch = 1; touch <= 200 && !HasFailure(); ++touch) {
    Wait(random.Float(0.05f, 0.5f));
    // The sketch is 8 wide and 7 high, so row 7 lies above it: some wild touches start off the
    // board.
    const Cell anywhere{random.Int(0, 8), random.Int(0, 8)};
    const BotMove wild{anywhere, anywhere + StepOf(static_cast<Direction>(random.Int(1, 5)))};
    const BotMove move = random.Chance(0.5f) ? wild : ChooseMove(board(), random).value_or(wild);
    move.is_tap() ? Tap(move.from) : Swap(move.from, move.to);
    if (touch % 10 == 0) Settle();
  }
  // At least 50 of the 999 moves must have been spent, or the touches were mostly refused and the
  // test proved little.
  EXPECT_LT(Moves(), 950);
}

TEST_F(SwapTest, AMonsterHopsUnlessItIsAboutToFall) {
  Enter(RedLine().Item(PieceKind::kTraveller, {4, 1}, 2).Item(PieceKind::kTraveller, {0, 1}, 2));
  Swap({3, 0}, {2, 0});
  Wait(kSlide);
  // The reds clear in columns 0 to 2. The monster in column 4 keeps its support and hops up a row,
  // while the one at {0, 1} loses the red below it and stays to fall.
  EXPECT_EQ(LetterAt({4, 2}), 'i');
  EXPECT_EQ(LetterAt({0, 1}), 'i');
  Settle();
}

TEST_F(SwapTest, AMonsterDraggedOntoAnExitLeavesNoHole) {
  LevelSketch sketch({".....", ".....", ".....", "RR?RB"});
  Enter(sketch.Item(PieceKind::kTraveller, {2, 0}, 2).Exit({3, 0}).Target(TargetType::kMonster, 2).CalmRefill());
  const Handle<Element> above_exit = Piece({3, 1});
  Swap({2, 0}, {3, 0});
  Wait(kSlide);
  // The inner parentheses keep the comma of Cell{3, 1} from splitting the macro's arguments.
  EXPECT_EQ(board().Element_Arr[(Cell{3, 1})], above_exit) << "a leaving monster does not hop";
  Settle();
  EXPECT_EQ(Left(TargetType::kMonster), 1);
  for (const std::string& row : Rows()) EXPECT_EQ(row.find_first_of("i_"), row.npos) << row;
}

}  // namespace
}  // namespace orvane
