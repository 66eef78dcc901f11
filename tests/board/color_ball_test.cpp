/*
 * Lets the colour ball strike by tap, by swap and together with other specials, and checks which
 * colour it takes and how many pieces. Most tests wait for a moment in the strike or for the board
 * to settle, then compare targets, task counts and duel hits with the pieces laid out.
 */
#include "foundation/save/save_manager.h"
#include "tests/board/specials_test.h"

namespace orvane {
namespace {

class ColorBallTest : public SpecialsTest {
 protected:
  /// The field with the ball in its middle, and `count` pieces of a colour spread over its even rows from the bottom.
  static LevelSketch WithBallAnd(int count, char color) {
    LevelSketch sketch = Field().Put(kMiddle, 'C');
    // Columns run 1, 3, 5, 7 before the row goes up by 2, so i = 5 gives {3, 2}. Odd columns never
    // meet the ball in column 4, and no two pieces touch.
    for (int i = 0; i < count; ++i) sketch.Put({i % 4 * 2 + 1, i / 4 * 2}, color);
    return sketch;
  }
};

TEST_F(ColorBallTest, TakesTheSwappedColourAndFeedsAWindowAndTheTargetAtOnce) {
  Enter(WithBallAnd(12, 'R').Curtain({0, 8}, {2, 2}, "RED", 5).Put({0, 8}, 'R').Target(TargetType::kRed, 20));
  BoardHooks::Instance().duel_running = [] { return true; };
  // The cell {3, 4} holds one of the twelve reds. The thirteenth, under the curtain, is not taken,
  // so the target falls from 20 to 8.
  Swap(kMiddle, {3, 4});
  Settle();
  EXPECT_EQ(Left(TargetType::kRed), 8);
  EXPECT_FALSE(board().IsCurtained({0, 8}));
  EXPECT_EQ(duel_hits, 12);
  EXPECT_EQ(tasks[BoardTask::kColorBalls], 10);
  EXPECT_EQ(end_steps, "oc");
  EXPECT_EQ(Duds(), 0);
}

TEST_F(ColorBallTest, ChoosesTheCommonestUncoveredColourAndOfTwoTheLower) {
  // Red and blue have three pieces each and red wins the tie. The roof then covers a red one,
  // which leaves blue ahead by 3 to 2.
  const LevelSketch tie({"BRB", "RCY", "BRY"});
  Enter(tie);
  EXPECT_EQ(specials().GetColorType(), PieceColor::kRed);
  Enter(LevelSketch(tie).Cover(CoverEntry::kRoof, {1, 0}));
  EXPECT_EQ(specials().GetColorType(), PieceColor::kBlue);

  // The only coloured piece is covered, so the ball has nothing to take and the tap must not cost
  // a move.
  Enter(LevelSketch({"CRT"}).Cover(CoverEntry::kJam, {1, 0}));
  Tap({0, 0});
  EXPECT_EQ(Moves(), 20);
}

TEST_F(ColorBallTest, TheSuperBallGoesOnToASecondColour) {
  // Red leads with 5 pieces and yellow follows with 4, so yellow's target falls from 9 to 5. Blue,
  // with 2, must stay untouched.
  Enter(LevelSketch({"RYRY", "YRYB", "RCRB"}).CalmRefill().Target(TargetType::kYellow, 9).Target(TargetType::kBlue, 9));
  SavedProgress().superball_open = true;
  Tap({1, 0});
  Wait(2.2);
  EXPECT_EQ(Left(TargetType::kYellow), 5);
  EXPECT_EQ(Left(TargetType::kBlue), 9);
}

// With a rocket the pieces reached are held until the end, so none of the 64 red pieces escapes by a cascade: 60 rays,
// and the duel gains a hit per ray.
TEST_F(ColorBallTest, OneColourTakesAtMostSixtyRays) {
  LevelSketch sketch = LevelSketch::Filled(9, 11, '.').CalmRefill();
  for (const Cell cell : CellRange({}, 9, 11)) {
    // Any three cells in a line include one whose sum divides by 3, so the reds form no match by
    // themselves. They fill 66 of the 99 cells, and the ball and the rocket take two of those.
    if ((cell.r + cell.c) % 3) sketch.Put(cell, 'R');
  }
  Enter(sketch.Put(kMiddle, 'C').Put({3, 4}, '-'));
  BoardHooks::Instance().duel_running = [] { return true; };
  Swap({3, 4}, kMiddle);
  Wait(kSlide + 6);
  EXPECT_EQ(duel_hits, 60);
}

TEST_F(ColorBallTest, EveryConvertedPieceCountsAndFiresEvenInACage) {
  struct Case {
    char partner;
    BoardTask task;
    int each;
  };
  for (const Case c :
       {Case{'-', BoardTask::kRockets, 20}, Case{'T', BoardTask::kBombs, 10}, Case{'F', BoardTask::kPropellers, 1}}) {
    SCOPED_TRACE(c.partner);
    LevelSketch sketch({"RYRBR", "BR?CY"});
    Enter(sketch.Put({2, 0}, c.partner).Cage({0, 1}, 2).CalmRefill().Target(TargetType::kRed, 10));
    const Handle<Element> caged = Piece({0, 1});
    Swap({2, 0}, {3, 0});
    // The count of running strikes is also 0 before the strike begins, so the task's progress must
    // show first that it has.
    ASSERT_TRUE(driver().WaitUntil([&] { return tasks[BoardTask::kColorBalls] > 0 && board().m_coloring == 0; }, 5));
    EXPECT_EQ(Left(TargetType::kRed), 6);
    // Four reds are converted and the partner itself makes five.
    EXPECT_EQ(tasks[c.task], 5 * c.each);
    Wait(0.6);
    EXPECT_FALSE(caged);
  }
}

TEST_F(ColorBallTest, TwoStrikesHoldTheTurnUntilTheLongerEnds) {
  Enter(Field().Put(kMiddle, 'C').Put({0, 0}, 'C').Put({0, 1}, 'R'));
  Tap(kMiddle);
  Wait(0.3);
  Swap({0, 0}, {0, 1});
  Wait(1.5);
  // One strike has ended and the other has not, so the count must be 1 and still hold the turn.
  EXPECT_EQ(board().m_coloring, 1);
  Settle();
  EXPECT_EQ(Duds(), 0);
}

}  // namespace
}  // namespace orvane
