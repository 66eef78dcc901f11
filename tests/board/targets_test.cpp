// The target bar, and the curtain windows and missiles that collect beside it.

#include "board/layers/curtain_window.h"
#include "board/model/target_icon.h"
#include "board/obstacles/missile_obs.h"
#include "board/reactions/algorithm_collect.h"
#include "board/rules/algorithm_swap.h"
#include "tests/support/reaction_test.h"

namespace orvane {
namespace {

using Kind = ObstacleKind;
using Type = TargetType;

// Feeds the targets directly, without matching pieces, so that a test decides exactly what is
// collected and when.
class TargetsTest : public ReactionTest {
 protected:
  // Collects one piece of the type from the middle of the board. The result is false when no slot
  // takes it, because none has that type or those that do are full.
  static bool Collect(Type type) { return AlgorithmCollect::Instance().CollectTarget({3, 3}, type); }

  // Changes the caller's sketch in place and returns it for chaining, so it needs a named sketch:
  // a temporary does not bind to the reference. The missile lies on the anchor and the next cell
  // in its direction, and launches once it has collected `wants` pieces of its colour.
  static LevelSketch& AddMissile(LevelSketch& sketch, Cell anchor, MissileDirection direction, int wants = 1,
                                 PieceColor color = PieceColor::kRed) {
    return sketch.Put(anchor + StepOf(direction), '?')
        .Obstacle(Kind::kMissile, anchor, static_cast<int>(color), static_cast<int>(direction), std::to_string(wants));
  }
};

TEST_F(TargetsTest, SlotsOfOneTypeFillInOrderAndTheWinDoesNotWaitForTheIcons) {
  Enter(QuietBoard().Target(Type::kRed, 1).Target(Type::kRed, 2));
  Collect(Type::kRed);
  Collect(Type::kRed);
  // The first red fills slot 0 and the second goes on to slot 1, so {1, 2} becomes {0, 1}. These
  // counts drop at once, while the shown numbers wait for the flying icons.
  EXPECT_EQ(board().m_targetCounts, std::vector({0, 1}));
  EXPECT_FALSE(Collect(Type::kStone));
  Wait(1.3);
  EXPECT_EQ(Shown(0), "done");

  EXPECT_TRUE(Collect(Type::kRed));
  EXPECT_FALSE(Collect(Type::kRed));
  // The last red completes the level while its icon is still in the air, so slot 1 goes on showing
  // 1.
  EXPECT_TRUE(board().m_isComplete);
  EXPECT_EQ(Shown(1), "1");
}

// In a level's file a colour box's type is its colour + 1: 2 red, 3 yellow, 4 blue, 5 green, 6 pink.
TEST_F(TargetsTest, TheColourBoxIconShowsTheColoursThatTheLevelGivesItsBoxes) {
  // The digits at the end of a path are colours, so each is one less than the type in the level.
  // In {4, 2, 4, 5, 5, 4}, type 4 occurs three times, 5 twice and 2 once, which gives 3 and 4.
  const struct {
    std::vector<int> types;
    std::string icon;
  } cases[] = {
      {{3, 3, 3}, "target/19/2"},            // All yellow.
      {{4, 2, 4, 5, 5, 4}, "target/19/34"},  // The two commonest, blue and green, lowest first.
      {{6, 2}, "target/19/15"},              // As many of each: both.
      {{1, 1}, "target/19"},                 // Wooden boxes only.
  };
  for (const auto& [types, icon] : cases) {
    LevelSketch sketch = QuietBoard().Target(Type::kColorBox, 3);
    for (int i = 0; i < std::ssize(types); ++i) sketch.Obstacle(Kind::kBox, {i, 5}, types[i], 1);
    EXPECT_EQ(TargetIconPath(Type::kColorBox, sketch.Build()), icon);
    EXPECT_TRUE(Catalog::Instance().FindPicture(icon)) << icon;
  }
  // The boxes on the board affect only the icon of the colour box target; a stone slot keeps its
  // own.
  EXPECT_EQ(TargetIconPath(Type::kStone, QuietBoard().Obstacle(Kind::kBox, {0, 5}, 3, 1).Build()), "target/12");

  // The bar and the fly-in follow it.
  Run("level 2999");
  EXPECT_EQ(board().m_targetBox[1]->picture()->path, "target/19/2");
  EXPECT_EQ(board().TargetIcon(Type::kColorBox), "target/19/2");
}

TEST_F(TargetsTest, AnIconDipsAndBobsBackUpAsItSetsOff) {
  Enter(QuietBoard().Target(Type::kRed, 5));
  // The flying icon is added as the last child, so the count taken before collecting is its index.
  // The size check below guards that lookup.
  const size_t flying = board().m_targetRoot->children().size();
  Collect(Type::kRed);
  ASSERT_EQ(board().m_targetRoot->children().size(), flying + 1);
  const Node& icon = board().m_targetRoot->Child(static_cast<int>(flying));
  const float start = icon.world_position().y;
  Wait(0.2);
  const float dipped = icon.world_position().y;
  EXPECT_LT(dipped, start);
  Wait(0.08);
  EXPECT_GT(icon.world_position().y, dipped);
}

TEST_F(TargetsTest, AGrassSlotIsNotDoneWhileMoreCanGrow) {
  // The red slot is not fed, so the level cannot complete when the other two are filled.
  Enter(QuietBoard()
            .Item(PieceKind::kFlowerPot, {0, 0})
            .Target(Type::kPinkGrass, 1)
            .Target(Type::kCactus, 1)
            .Target(Type::kRed, 1));
  Collect(Type::kPinkGrass);
  EXPECT_EQ(Shown(0), "0");

  Collect(Type::kCactus);
  Hits().UpdateCactusTarget();
  EXPECT_EQ(Shown(1), "1") << "a count that grows back replaces the check mark";
}

TEST_F(TargetsTest, OnePieceFeedsTheFirstWindowAMissileAndASlot) {
  // The last argument orders the windows and is their key in m_windowList. The second gets nothing
  // until the first has its two reds.
  LevelSketch sketch = QuietBoard().Curtain({0, 0}, {1, 1}, "RED", 2, 1).Curtain({1, 0}, {1, 1}, "RED", 2, 2);
  Enter(AddMissile(sketch, {5, 0}, MissileDirection::kRight, 9).Target(Type::kRed, 9));
  for (int piece = 0; piece < 3; ++piece) Collect(Type::kRed);
  Rest();
  EXPECT_FALSE(board().IsCurtained({0, 0}));
  // Two of the three reds went to the first window, which leaves 2 - 1 = 1 here. The missile and
  // the slot count all three beside the windows: 9 - 3 = 6 each.
  EXPECT_EQ(board().m_windowList[2]->m_num, 1);
  EXPECT_EQ(board().m_missileList[0]->m_num, 6);
  EXPECT_EQ(Shown(), "6");
}

TEST_F(TargetsTest, AColourBallOpensAWindow) {
  LevelSketch sketch = LevelSketch::Filled(9, 9, '.').Curtain({7, 1}, {2, 2}, "RED", 5).Put({0, 7}, 'C');
  // Places twelve reds in columns 0, 2, 4 and 6 of rows 8, 6 and 4. They are two cells apart, so
  // no two touch and only the ball can take them.
  for (const Cell cell : CellRange({}, 4, 3)) sketch.Put({cell.r * 2, 8 - cell.c * 2}, 'R');
  Enter(sketch.Target(Type::kRed, 20).CalmRefill());
  const Handle<CurtainWindow> window = board().m_windowList[1];
  // The ball is exchanged with the red at {0, 8}, which makes red the colour it strikes.
  Swap({0, 7}, {0, 8});
  ASSERT_TRUE(driver().WaitUntil([&] { return window->m_num == 0; }, 10));
  Wait(0.85);
  // The window has all it wants but opens only after a delay, between 0.85 and 0.95 seconds after
  // its count reaches 0.
  EXPECT_TRUE(board().IsCurtained({8, 0}));
  Wait(0.1);
  EXPECT_FALSE(board().IsCurtained({8, 0}));
  Wait(1.5);
  // The five reds that the window wanted count for the slot as well: 20 - 12 = 8.
  EXPECT_EQ(Shown(), "8");
}

TEST_F(TargetsTest, TheTurnWaitsForTheLaterOfTwoWindows) {
  Enter(QuietBoard().Curtain({0, 0}, {1, 1}, "RED", 1, 1).Curtain({1, 0}, {1, 1}, "bottle", 1, 2));
  Collect(Type::kRed);
  // The second window gets its piece well after the first, so a turn that waited only for the
  // first would settle with {1, 0} still curtained.
  Wait(1.7);
  Collect(Type::kShell);
  Settle();
  EXPECT_FALSE(board().IsCurtained({1, 0}));
}

TEST_F(TargetsTest, AMissileTakesACabinetWholeAndWins) {
  // Moving the top blue down from {2, 3} to {2, 2} completes BBB in that row, exactly the three
  // that the missile wants.
  LevelSketch sketch({"..B....", "BB.....", ".......", "......."});
  AddMissile(sketch, {0, 0}, MissileDirection::kRight, 3, PieceColor::kBlue).Obstacle(Kind::kBookCabinet, {4, 1});
  // With a single move, the ten books have to come from the sweep that this move sets off.
  Enter(sketch.Moves(1).Target(Type::kBook, 10).CalmRefill());
  Swap({2, 3}, {2, 2});
  ASSERT_TRUE(driver().WaitUntil([] { return board().m_isComplete || board().m_isShow; }, 20));
  EXPECT_TRUE(board().m_isWin);
  EXPECT_EQ(Shown(), "done");
  EXPECT_TRUE(CellsOf(Kind::kBookCabinet).empty());
}

TEST_F(TargetsTest, ASweepInAnyDirectionStripsEveryLayerAndLeavesNoHole) {
  for (const auto direction :
       {MissileDirection::kUp, MissileDirection::kDown, MissileDirection::kLeft, MissileDirection::kRight}) {
    SCOPED_TRACE(static_cast<int>(direction));
    const Cell step = StepOf(direction);
    const Cell layered{3, 3};
    LevelSketch sketch = QuietBoard();
    // With kRight the missile covers {0, 3} and {1, 3}, and its sweep goes through the layers at
    // {3, 3} before it meets the stone at {4, 3}.
    AddMissile(sketch, layered - step * 3, direction).Obstacle(Kind::kStone, layered + step, 0, 5);
    sketch.Cage(layered, 2).Floor(FloorEntry::kGrass, layered, 2).Cover(CoverEntry::kRoof, layered);
    sketch.Cover(CoverEntry::kJam, layered).Item(PieceKind::kPizzaBox, layered);
    Enter(sketch.Target(Type::kPizzaBox, 2).Target(Type::kStone, 2).Target(Type::kGrassFloor, 2));
    Collect(Type::kRed);
    Rest();
    // Each target falls from 2 to 1: everything in the way is counted once, however many layers it
    // had. The one left over keeps the level from completing.
    EXPECT_EQ(board().m_targetCounts, std::vector({1, 1, 1}));
    EXPECT_FALSE(board().IsLocked(layered));
    EXPECT_TRUE(CellsOf(Kind::kMissile).empty());
    EXPECT_TRUE(Holes().empty());
  }
}

// A sweep waits 0.18 s and then blasts a cell every 0.06 s; the missile lets go of its cells with the last blast.
TEST_F(TargetsTest, AMissileLetsGoOfItsCellsWithItsLastBlast) {
  LevelSketch sketch = QuietBoard();
  Enter(AddMissile(sketch, {0, 0}, MissileDirection::kUp));
  const Handle<MissileObs> missile = board().m_missileList[0];
  Collect(Type::kRed);
  ASSERT_TRUE(driver().WaitUntil([&] { return missile->m_num == 0; }, 5));
  const int64_t launched = StepCount();  // Within a step of the arrival that launched it.
  ASSERT_TRUE(driver().WaitUntil([] { return CellsOf(Kind::kMissile).empty(); }, 5));
  // The first blast comes after the wait, so n cells need n - 1 gaps. Nine cells would take 0.18 +
  // 0.06 * 8 = 0.66 seconds.
  const double seconds = 0.18 + 0.06 * (board().Col_InMap - 1);  // It sweeps the whole column.
  EXPECT_NEAR(static_cast<double>(StepCount() - launched) / kStepsPerSecond, seconds, kStepSeconds);
  Rest();
}

TEST_F(TargetsTest, ASweepDestroysATrunkThatEarlierWavesHaveHit) {
  LevelSketch sketch = QuietBoard().Obstacle(Kind::kTrunk, {3, 1});
  Enter(AddMissile(sketch, {0, 0}, MissileDirection::kRight));
  // The trunk carries the marks of an earlier hit when the sweep arrives, and these must not make
  // the sweep pass it over.
  BlastAndRest({3, 0}, 2);
  Collect(Type::kRed);
  Rest();
  EXPECT_TRUE(CellsOf(Kind::kTrunk).empty());
}

TEST_F(TargetsTest, ASweepNeitherRevivesAMacaroonNorBendsAGun) {
  constexpr int kLevelTube = 3;
  LevelSketch sketch = QuietBoard().Obstacle(Kind::kBubbleGun, {5, 0}, 2, kLevelTube).Target(Type::kMacaroon, 9);
  sketch.Obstacle(Kind::kMacaroon, {3, 0}, 1, 1).Obstacle(Kind::kMacaroon, {3, 6}, 1, 1);
  Enter(AddMissile(sketch, {0, 0}, MissileDirection::kRight));
  BlastAndRest({3, 0}, 2);
  Collect(Type::kRed);
  Rest();
  // The macaroon at {3, 0} is hit by the blast and then swept, but counts once in all: 9 - 1 = 8.
  EXPECT_EQ(Left(Type::kMacaroon), 8);
  EXPECT_EQ(ObstacleIn({5, 0}).m_level, kLevelTube);
}

TEST_F(TargetsTest, AnUpwardSweepLetsGoOfAPieceThatEscapesIt) {
  LevelSketch sketch = QuietBoard();
  Enter(AddMissile(sketch, {0, 0}, MissileDirection::kUp));
  Collect(Type::kRed);
  // Waits until the sweep has taken hold of the piece at the top of its column.
  ASSERT_TRUE(driver().WaitUntil([] { return Piece({0, 6}).m_jumping; }, 5));
  // Moves the held piece into the next column, out of the sweep's path. Only the data is
  // exchanged, so the loop below puts both nodes where their new cells are.
  AlgorithmSwap::Instance().SwapElementData(Piece({0, 6}), {1, 6});
  for (const Cell cell : {Cell{0, 6}, {1, 6}}) Piece(cell).node().SetPosition(board().GetPoint(cell));
  // Settling is the check itself: a piece that stayed held would keep the board from coming to
  // rest.
  Settle();
}

TEST_F(TargetsTest, ASweepCountsNoPieceThatIsAlreadySpokenFor) {
  LevelSketch sketch = QuietBoard().Target(Type::kYellow, 10);
  Enter(AddMissile(sketch, {0, 0}, MissileDirection::kRight));
  ASSERT_EQ(LetterAt({3, 0}), 'Y');
  ASSERT_EQ(LetterAt({5, 0}), 'Y');
  const Handle<MissileObs> missile = board().m_missileList[0];
  Collect(Type::kRed);
  // Both yellows are prepared only after the launch, so that the one at {5, 0} is still clearing
  // when the sweep gets there.
  ASSERT_TRUE(driver().WaitUntil([&] { return missile->m_num == 0; }, 5));
  Element& held = Piece({3, 0});
  held.m_stoping = true;  // A colour strike counts it when its ray arrives.
  AlgorithmSpecial::Instance().InitFlyTarget();
  Hits().ClearItem({5, 0}, PieceColor::kNone, 1, ++board().m_specialIndex);  // Still clearing when the sweep passes.
  ASSERT_EQ(Left(Type::kYellow), 9);
  ASSERT_TRUE(driver().WaitUntil([] { return CellsOf(Kind::kMissile).empty(); }, 5));
  // Only the direct clear has counted. The sweep passed both yellows and added nothing for either.
  EXPECT_EQ(Left(Type::kYellow), 9);
  // The test set this hold by hand, so it has to release it before the board can rest.
  held.m_stoping = false;
  Rest();
}

TEST_F(TargetsTest, ToastersCloseAndStayWhileCookieBoxesGo) {
  Enter(QuietBoard()
            .Obstacle(Kind::kToaster, {0, 0}, 1)
            .Obstacle(Kind::kToaster, {2, 0}, 2)
            .Target(Type::kToast, 1)
            .Target(Type::kCookie, 1)
            .Target(Type::kRed, 1));
  BlastAndRest({0, 0});
  EXPECT_TRUE(ObstacleIn({0, 0}).m_closing);
  EXPECT_FALSE(ObstacleIn({2, 0}).m_closing);
  BlastAndRest({2, 0});
  // Both were blasted once: the first closed and keeps its cell, the second is gone. The unfed red
  // slot keeps the level going between the blasts.
  EXPECT_EQ(CellsOf(Kind::kToaster), std::vector({Cell{0, 0}}));
}

TEST_F(TargetsTest, CoinsFlyOnlyInTheBonus) {
  Enter(QuietBoard());
  AlgorithmCollect::Instance().CoinAction({0, 0}, 1);
  board().m_isWin = board().m_isComplete = true;
  AlgorithmCollect::Instance().CoinAction({0, 0}, 2);
  Wait(1.1);
  // The single coin from before the win is ignored; otherwise this would show 3.
  EXPECT_EQ(Shown(), "2");
}

}  // namespace
}  // namespace orvane
