/*
 * Checks how propellers pick their targets and how they behave on the way there. Choice is tested
 * without a flight, by asking the specials for a target again and again and comparing the cells
 * given with the cells allowed. Flights are started by a tap or a swap, then looked at in mid-air
 * by waiting a set time and changing the board under them. Cells are column first, then row, with
 * row 0 at the bottom.
 */
#include <set>

#include "board/reactions/specials/fly_ctrl.h"
#include "board/rules/algorithm_swap.h"
#include "engine/ui/image.h"
#include "tests/board/specials_test.h"

namespace orvane {
namespace {

class PropellerTest : public SpecialsTest {
 protected:
  /// Where many propellers would go, each as the first of its move.
  static std::set<Cell> Choices(bool on_carpet = false) {
    std::set<Cell> cells;
    // Starting the search afresh before each draw drops earlier claims. Comparing the set with the
    // expected cells then checks both ways: no other cell was ever drawn, and each expected one
    // came up at least once in 200 draws.
    for (int draw = 0; draw < 200; ++draw) {
      specials().InitFlyTarget();
      cells.insert(specials().SearchTarget(on_carpet, {0, 0}));
    }
    return cells;
  }
  static FlyCtrl& Flight() { return board().m_ActionRoot->Child("FlyObj2").Get<FlyCtrl>(); }
};

TEST_F(PropellerTest, WinsWithTheLastMoveOnADistantStone) {
  Enter(Field().Put({1, 7}, 'F').Put({8, 0}, 's').Target(TargetType::kStone, 1).Moves(1));
  bool out_of_moves = false;
  LevelScreens::Instance().show_out_of_moves = [&] { out_of_moves = true; };
  Tap({1, 7});
  // The only move is spent but the propeller is still in the air, so the board must neither win
  // nor end the level yet.
  Wait(0.85);
  EXPECT_EQ(Left(TargetType::kStone), 1);
  EXPECT_EQ(end_steps, "");
  EXPECT_TRUE(driver().WaitUntil([] { return board().m_isWin; }, 5));
  EXPECT_EQ(end_steps, "oc");
  EXPECT_TRUE(board().m_targetBox[0]->node().Child("Gou").active()) << "the check mark";
  // Time for the out-of-moves screen to come up, were it still going to.
  Wait(3);
  EXPECT_TRUE(board().m_isComplete);
  EXPECT_FALSE(out_of_moves);
}

TEST_F(PropellerTest, AimsAtWhatTheTargetsNeed) {
  struct Case {
    const char* what;
    LevelSketch sketch;
    std::set<Cell> cells;
  };
  const auto small = [] { return LevelSketch::Filled(4, 4, '.'); };
  const auto chick = [&] { return small().Item(PieceKind::kTraveller, {1, 3}, 1).Target(TargetType::kChick, 1); };
  const Case cases[] = {
      {"a colour, but not under a curtain",
       small().Put({3, 0}, 'R').Put({0, 3}, 'R').Curtain({0, 3}, {2, 2}, "BLUE", 5).Target(TargetType::kRed, 5),
       {{3, 0}}},
      {"all that needs hits, for any other target",
       small().Put({0, 0}, 's').Cage({1, 1}).Floor(FloorEntry::kGrass, {2, 2}).Target(TargetType::kStone, 1),
       {{0, 0}, {1, 1}, {2, 2}}},
      {"the obstacle below a chick", chick().Put({1, 1}, 's').Put({3, 0}, 's'), {{1, 1}}},
      {"or else the cells below it", chick(), {{1, 0}, {1, 1}, {1, 2}}},
      {"a chick's cage", chick().Cage({1, 3}), {{1, 3}}},
      {"any cell, when nothing is wanted", LevelSketch({"F#Y"}).Target(TargetType::kRed, 5), {{0, 0}, {2, 0}}},
  };
  for (const Case& c : cases) {
    Enter(c.sketch);
    EXPECT_EQ(Choices(), c.cells) << c.what;
  }

  // A propeller setting off from carpet looks for a cell without any: {0, 0} has it, which leaves
  // {1, 0}.
  Enter(LevelSketch({"FY"}).Floor(FloorEntry::kCarpet, {0, 0}).Target(TargetType::kCarpet, 1));
  EXPECT_EQ(Choices(true), (std::set<Cell>{{1, 0}}));
}

TEST_F(PropellerTest, SendsACellNoMorePropellersThanItNeedsHits) {
  Enter(Field().Put({0, 0}, 's').Obstacle(ObstacleKind::kStone, {8, 0}, 0, 2).Target(TargetType::kStone, 2));
  for (int round = 0; round < 20; ++round) {
    specials().InitFlyTarget();
    // A multiset, since the count per cell matters: one hit for the stone at {0, 0} and two for
    // the one at {8, 0} use up exactly three propellers, in whatever order they are drawn.
    std::multiset<Cell> claimed;
    for (int propeller = 0; propeller < 3; ++propeller) claimed.insert(specials().SearchTarget(false, kMiddle));
    ASSERT_EQ(claimed, (std::multiset<Cell>{{0, 0}, {8, 0}, {8, 0}}));
  }
}

// Frame steps that add up to the flight's time, in float, fall a hair short of it.
TEST_F(PropellerTest, AFlightArrivesInTheFrameThatCompletesItsTime) {
  Enter(Field().Put({1, 7}, 'F').Put({8, 0}, 's').Target(TargetType::kStone, 1));
  Tap({1, 7});
  ASSERT_TRUE(driver().WaitUntil(
      [] {
        const Handle<Node> flight = board().m_ActionRoot->Find("FlyObj2");
        return flight && flight->Get<FlyCtrl>().flying();
      },
      1));
  const Handle<Node> flight = board().m_ActionRoot->Find("FlyObj2");
  // Runs 47 frames; the next makes 48 at 1/60 s, which is 0.8 s. The handle turning false tells
  // the arrival.
  for (int frame = 1; frame < 48; ++frame) driver().Frame();
  EXPECT_TRUE(flight) << "still on its way after 47 frames";
  driver().Frame();
  EXPECT_FALSE(flight) << "arrived after 48 frames, 0.8 s";
}

TEST_F(PropellerTest, TurnsToAnotherTargetWhenItsOwnFallsOrIsCleared) {
  for (const bool falls : {true, false}) {
    SCOPED_TRACE(falls ? "falls" : "is cleared");
    Enter(Field().Put({4, 8}, 'F').Put({0, 1}, 'R').Put({8, 1}, 'R').Target(TargetType::kRed, 5));
    Tap({4, 8});
    Wait(0.15);
    const Cell first = Flight().target();
    // Marking the cell below makes the target fall, and it survives: only the other red is
    // collected, 5 - 1 = 4. Marking the target itself collects it as well, which leaves 3.
    specials().MarkAvail(falls ? first.below() : first);
    Wait(0.65);
    EXPECT_NE(Flight().target(), first);
    Settle();
    EXPECT_EQ(Left(TargetType::kRed), falls ? 4 : 3);
  }
}

TEST_F(PropellerTest, ChasesAPieceOnlyWhenItHasChangedBothColumnAndRow) {
  // The only red starts at {0, 1}. Moved to {1, 0}, it is followed; moved to {0, 0}, it keeps its
  // column, so the aim stays on the cell it left.
  for (const auto& [moved_to, aim] : {std::pair<Cell, Cell>{{1, 0}, {1, 0}}, {{0, 0}, {0, 1}}}) {
    Enter(Field().Put({4, 8}, 'F').Put({0, 1}, 'R').Target(TargetType::kRed, 5));
    Tap({4, 8});
    Wait(0.2);
    AlgorithmSwap::Instance().SwapElementData(Piece({0, 1}), moved_to);
    Wait(0.5);
    EXPECT_EQ(Flight().target(), aim);
  }
}

TEST_F(PropellerTest, CarriesARocketToTheLineWithMostToDo) {
  LevelSketch sketch = Field().Put({0, 8}, 'F').Put({1, 8}, '|').Target(TargetType::kStone, 4);
  // Three stones share column 7, while a row holds one at most. One left of four therefore means
  // that the rocket cleared the column.
  for (int c = 0; c < 3; ++c) sketch.Put({7, c}, 's');
  Enter(sketch);
  Swap({0, 8}, {1, 8});
  Settle();
  EXPECT_EQ(Left(TargetType::kStone), 1);
}

}  // namespace
}  // namespace orvane
