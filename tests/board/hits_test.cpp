// Which layer takes a hit, who refuses one, and what the obstacles do by themselves.

#include <algorithm>

#include "board/layers/cage.h"
#include "board/layers/floor.h"
#include "board/layers/roof_item.h"
#include "board/layers/weizhang_obs.h"
#include "board/reactions/hits/landing_cells.h"
#include "board/reactions/reaction_steps.h"
#include "level/algorithm_validate.h"
#include "tests/support/reaction_test.h"

namespace orvane {
namespace {

using Kind = ObstacleKind;
using Type = TargetType;
using HitsTest = ReactionTest;
using ThrowsTest = ReactionTest;

// Bottom row, fourth column: most tests place their subject here, with free neighbours to the
// left, to the right and above.
constexpr Cell kSpot{3, 0};

int CountOf(const Grid<bool>& layer) {
  return std::ranges::count_if(layer.cells(), [&](Cell cell) { return layer[cell]; });
}

// Four macaroons that ride counter-clockwise around the block whose bottom left cell this is.
LevelSketch& AddMacaroonLoop(LevelSketch& sketch, Cell corner) {
  // Each arrow points at the next tile of the loop. From corner {5, 0} the ride goes right to {6,
  // 0}, up to {6, 1}, left to {5, 1} and down to {5, 0} again.
  const std::pair<Cell, TrackDirection> tiles[] = {{corner, TrackDirection::kRight},
                                                   {corner.right(), TrackDirection::kUp},
                                                   {corner.right().above(), TrackDirection::kLeft},
                                                   {corner.above(), TrackDirection::kDown}};
  for (const auto& [cell, direction] : tiles) sketch.Obstacle(Kind::kMacaroon, cell, 3, 1).TrackArrow(cell, direction);
  return sketch;
}

// The rocket crosses three reds, so the target falls from 10 to 7 at once. The number on display
// follows later: at 0.3 s it still reads 10, and it reads 7 only after the board has come to rest.
TEST_F(HitsTest, ARocketCountsItsLineAndDentsABox) {
  Enter(LevelSketch::Filled(9, 9, '.')
            .Put({0, 8}, '-')
            .Put({2, 8}, 'R')
            .Put({4, 8}, 'R')
            .Put({6, 8}, 'R')
            .Obstacle(Kind::kBox, {8, 8}, 1, 2)
            .Target(Type::kRed, 10)
            .CalmRefill());
  Tap({0, 8});
  Wait(0.3);
  EXPECT_EQ(Moves(), 19);
  EXPECT_EQ(Left(Type::kRed), 7);
  EXPECT_EQ(Shown(), "10");
  EXPECT_EQ(ObstacleIn({8, 8}).m_level, 1);
  Rest();
  EXPECT_EQ(Shown(), "7");
  EXPECT_FALSE(board().m_gaming);
}

// One cell carries a piece with a floor below and a cage, a roof and jam above. Three blasts strip
// jam, roof and cage in that order, and the fourth takes the piece and its floor together, which
// is why the last expected string is empty.
TEST_F(HitsTest, EachBlastTakesOnlyTheTopLayer) {
  Enter(QuietBoard()
            .Put(kSpot, 'R')
            .Floor(FloorEntry::kGrass, kSpot)
            .Cage(kSpot)
            .Cover(CoverEntry::kRoof, kSpot)
            .Cover(CoverEntry::kRoof, kSpot.left())
            .Cover(CoverEntry::kJam, kSpot)
            .Curtain({0, 0}, {1, 1}, "RED", 5)
            .Floor(FloorEntry::kGrass, {0, 0}));
  const auto layers = [] {
    return std::string(board().JamBg_Arr[kSpot] ? "jam " : "") + (board().Roof_Arr[kSpot] ? "roof " : "") +
           (board().Cage_Arr[kSpot] ? "cage " : "") + (LetterAt(kSpot) == 'R' ? "piece " : "") +
           (board().Floor_Arr[kSpot] ? "floor" : "");
  };
  for (const std::string left : {"roof cage piece floor", "cage piece floor", "piece floor", ""}) {
    BlastAndRest(kSpot);
    EXPECT_EQ(layers(), left);
  }
  // The tile on the left was joined to the roof that has just gone, so it must have dropped its
  // link to the right.
  EXPECT_FALSE(board().m_roofObjs[kSpot.left()]->m_right);

  Blast({0, 0});
  EXPECT_TRUE(Piece({0, 0}).IsIdleStatus() && board().Floor_Arr[Cell(0, 0)]) << "a curtain swallows a blast";
}

// The match is reported in the cell above the subject, so the subject is hit as a neighbour.
// DoMatch is called directly and no real line of reds is needed.
TEST_F(HitsTest, AMatchHitsOnlyWhatYieldsToItsColour) {
  struct Case {
    std::string name;
    LevelSketch sketch;
    bool yields;
  };
  const Case cases[] = {
      {"red box", QuietBoard().Obstacle(Kind::kBox, kSpot, 2, 2), true},
      {"yellow box", QuietBoard().Obstacle(Kind::kBox, kSpot, 3, 2), false},
      {"box under a roof", QuietBoard().Obstacle(Kind::kBox, kSpot, 1, 2).Cover(CoverEntry::kRoof, kSpot), true},
      {"box under jam", QuietBoard().Obstacle(Kind::kBox, kSpot, 1, 2).Cover(CoverEntry::kJam, kSpot), false},
      {"box below a caged match", QuietBoard().Obstacle(Kind::kBox, kSpot, 1, 2).Cage(kSpot.above()), false},
      {"stone", QuietBoard().Obstacle(Kind::kStone, kSpot, 0, 2), false},
      {"red tea cup", QuietBoard().Item(PieceKind::kTrinket, kSpot, 2), true},
      {"yellow tea cup", QuietBoard().Item(PieceKind::kTrinket, kSpot, 3), false},
      {"vase", QuietBoard().Item(PieceKind::kBreakable, kSpot, 1), true},
      {"caged vase", QuietBoard().Item(PieceKind::kBreakable, kSpot, 1).Cage(kSpot), false},
      {"bear", QuietBoard().Item(PieceKind::kBear, kSpot, 0, 2), false},
      {"whole rock", QuietBoard().Item(PieceKind::kRock, kSpot), false},
      {"closed oven", QuietBoard().Item(PieceKind::kOven, kSpot), false},
      {"chick", QuietBoard().Item(PieceKind::kTraveller, kSpot, 1), false},
  };
  // The subject is a piece in some cases and an obstacle in others, and both keep their strength
  // in m_level.
  const auto level = [] { return board().PieceAt(kSpot) ? Piece(kSpot).m_level : ObstacleIn(kSpot).m_level; };
  for (const Case& example : cases) {
    Enter(example.sketch);
    const int before = level();
    Hits().DoMatch(kSpot.above(), PieceColor::kRed);
    // The bool converts to 0 or 1, so a case that yields must lose exactly one level, and two
    // would fail as well.
    EXPECT_EQ(before - level(), example.yields) << example.name;
  }
}

// Order is the point. Had the first match counted, the target would already be at 1 after the
// blast. The blast itself counts nothing either, but it opens the floor to the second match, which
// takes the target from 2 to 1.
TEST_F(HitsTest, AWholeLFloorYieldsOnlyToABlast) {
  Enter(QuietBoard().Floor(FloorEntry::kLFloor, kSpot).Target(Type::kLFloor, 2));
  Hits().DoMatch(kSpot, PieceColor::kRed);
  Blast(kSpot);
  EXPECT_EQ(Left(Type::kLFloor), 2);
  Hits().DoMatch(kSpot, PieceColor::kRed);
  EXPECT_EQ(Left(Type::kLFloor), 1);
}

// Two blasts and a replacement all reach the same piece before the board can settle, yet the
// target drops once, from 10 to 9.
TEST_F(HitsTest, NoPieceCountsTwice) {
  Enter(QuietBoard().Put({0, 0}, 'R').Put(kSpot, 'R').Target(Type::kRed, 10));
  Blast(kSpot);
  Blast(kSpot);
  reaction::ReplaceElement(kSpot);
  EXPECT_EQ(Left(Type::kRed), 9);

  // A piece marked this way is already claimed by another strike. A blast that counted it too
  // would bring the target to 8.
  Piece({0, 0}).m_stoping = true;
  Blast({0, 0});
  EXPECT_EQ(Left(Type::kRed), 9) << "the colour strike that holds it will count it";
}

TEST_F(HitsTest, ASpentFireworkTakesNoHitsAndBlastsTheBoardInOneWave) {
  Enter(QuietBoard().Obstacle(Kind::kFirework, {3, 1}).Obstacle(Kind::kTrunk, {0, 1}).Target(Type::kFireworkCan, 20));
  Piece({6, 6}).m_specialType = SpecialType::No_Clear;
  // Ten blasts lower the target by eight, from 20 to 12, so the last two find the firework spent.
  for (int blast = 0; blast < 10; ++blast) Blast(kSpot);
  EXPECT_EQ(Left(Type::kFireworkCan), 12);
  // Spent, it waits a moment in its cells before it blasts, and refuses whatever comes then.
  for (const PieceColor hit : {PieceColor::kNone, PieceColor::kRed}) {
    // Even a strength of 1000 is refused, both for a blast, which has no colour, and for a match.
    EXPECT_FALSE(ObstacleIn({3, 1}).MatchObs(hit, 1000)) << static_cast<int>(hit);
  }
  Wait(0.7);
  EXPECT_EQ(ObstacleIn({0, 0}).m_level, 4);
  EXPECT_EQ(board().m_dynamiteBombing, 1);
  Settle();
}

// The sketch asks for a single jam, but the target follows what is poured: nine cells are covered
// and the display reads 9. The rocket's row holds three of them, which leaves 6.
TEST_F(HitsTest, AHoneyBottlePoursJamThatARocketStrips) {
  Enter(QuietBoard().Item(PieceKind::kHoneyBottle, {3, 3}).Put({6, 3}, '-').Target(Type::kJam, 1));
  BlastAndRest({3, 3}, 2);
  EXPECT_EQ(CountOf(board().JamBg_Arr), 9);
  EXPECT_EQ(Shown(), "9");

  const std::vector<Handle<Element>> covered = {Piece({2, 3}), Piece({3, 3}), Piece({4, 3})};
  Tap({6, 3});
  Rest();
  EXPECT_EQ(Shown(), "6");
  // The rocket spends itself on the jam, so the pieces beneath must be the same objects as before.
  // The handles were taken before the tap to prove that.
  for (const Handle<Element>& piece : covered) EXPECT_TRUE(piece);
}

// The toaster's cell {2, 0} gets no floor, while the cell above it, which holds an 's', gets one
// at level 2. The target grows from the sketch's 1 to the 8 floors that were laid.
TEST_F(HitsTest, AGrassBlockSpreadsFloorsExceptUnderWhatNeverLeaves) {
  Enter(QuietBoard()
            .Obstacle(Kind::kGrassBlock, {0, 1})
            .Obstacle(Kind::kToaster, {2, 0}, 1)
            .Put({2, 1}, 's')
            .Target(Type::kGrassFloor, 1));
  BlastAndRest({0, 0}, 4);
  Blast({0, 0});
  EXPECT_EQ(Shown(), "8");
  EXPECT_FALSE(board().Floor_Arr[Cell(2, 0)]);
  EXPECT_EQ(board().Floor_Arr[Cell(2, 1)]->m_level, 2);
}

// Cells 0 to 3 of the row are each barred in a different way, so the first call counts the three
// cells beyond them, from 10 to 7. Once the cage is gone its cell counts too. The repeated call
// shows that a carpeted cell is not counted again.
TEST_F(HitsTest, CarpetKeepsOffObstaclesAndCountsACagedCellLater) {
  Enter(QuietBoard()
            .Put({0, 0}, 'w')
            .Item(PieceKind::kRock, {1, 0})
            .Cover(CoverEntry::kRoof, {2, 0})
            .Cage(kSpot)
            .Target(Type::kCarpet, 10));
  Hits().SetGrassRow(0);
  Hits().DoGrass();
  EXPECT_EQ(Left(Type::kCarpet), 7);
  Blast(kSpot);
  Hits().DoGrass();
  Hits().DoGrass();
  EXPECT_EQ(Left(Type::kCarpet), 6);
}

// Column 1 has no ice, so {0, 0} is cut off from the other five tiles. Those share their hits and
// go together, 6 - 5 = 1, however many blasts land on the same cell.
TEST_F(HitsTest, OnlyTheConnectedPartOfAnIceSheetBreaks) {
  LevelSketch sketch = QuietBoard();
  for (const Cell cell : {Cell{0, 0}, {2, 0}, {3, 0}, {3, 1}, {4, 1}, {4, 0}}) sketch.Obstacle(Kind::kIce, cell, 1);
  Enter(sketch.Target(Type::kIce, 6));
  for (int blast = 0; blast < 7; ++blast) Blast(kSpot);
  Rest();
  EXPECT_EQ(Left(Type::kIce), 1);
  EXPECT_EQ(CellsOf(Kind::kIce), std::vector({Cell{0, 0}}));
}

TEST_F(HitsTest, AnIceColumnBreaksUpwardsTileByTile) {
  LevelSketch sketch = QuietBoard();
  for (int c = 0; c < 6; ++c) sketch.Obstacle(Kind::kIce, {3, c}, 1);
  Enter(sketch.Target(Type::kIce, 6));
  // Set to its last level, the sheet breaks with a single blast, and the clock for the tiles
  // starts there.
  ObstacleIn(kSpot).m_level = 1;
  Blast(kSpot);
  Wait(0.05);  // The third tile breaks 0.04 s after the first, the fourth at 0.06 s.
  EXPECT_EQ(CellsOf(Kind::kIce), std::vector({Cell{3, 3}, {3, 4}, {3, 5}}));
  Rest();
  EXPECT_TRUE(CellsOf(Kind::kIce).empty());
  EXPECT_EQ(Left(Type::kIce), 0);
}

// The two cups form one cupboard. The emptied left cell must not be refilled while the right cup
// still stands, and both open once that one has gone.
TEST_F(HitsTest, ACupsCellStaysShutUntilItsCupboardIsEmpty) {
  Enter(QuietBoard().Obstacle(Kind::kCup, kSpot, 1).Obstacle(Kind::kCup, kSpot.right(), 1));
  BlastAndRest(kSpot);
  EXPECT_FALSE(board().PieceAt(kSpot));
  BlastAndRest(kSpot.right());
  EXPECT_TRUE(board().PieceAt(kSpot));
}

// The head at {3, 0} looks right into the corner tube at {4, 0}, which leads up to {4, 1} and a
// second head at {4, 2}. The head at {0, 0} looks away from all of them and has nothing to move
// into.
TEST_F(HitsTest, AGunHeadTurnsAtACornerAndUnwantedHeadsAreRemoved) {
  constexpr int kUpLeft = 2;
  Enter(QuietBoard()
            .Obstacle(Kind::kBubbleGun, kSpot, 1, static_cast<int>(GunHeading::kRight))
            .Obstacle(Kind::kBubbleGun, {4, 0}, 3, kUpLeft)
            .Obstacle(Kind::kBubbleGun, {4, 1}, 2, 1)
            .Obstacle(Kind::kBubbleGun, {4, 2}, 1, static_cast<int>(GunHeading::kDown))
            .Obstacle(Kind::kBubbleGun, {0, 0}, 1, static_cast<int>(GunHeading::kLeft)));
  const Handle<Obstacle> head = ObstacleIn(kSpot);
  BlastAndRest({0, 0});
  BlastAndRest(kSpot);
  // The first hit on the head moves it on by one tube, so the next blast has to be aimed at {4,
  // 0}.
  EXPECT_EQ(head->node().position(), board().GetPoint({4, 0}));
  BlastAndRest({4, 0});
  EXPECT_FALSE(head);
  // The list also proves that the tube at {4, 1} and the head at {4, 2} went along with the head
  // that was hit.
  EXPECT_EQ(CellsOf(Kind::kBubbleGun), std::vector({Cell{0, 0}})) << "a head with no tube ahead stays";
}

TEST_F(HitsTest, ASteelRulersSecondReportSparesANewcomer) {
  Enter(QuietBoard().Put({4, 0}, '?').Put({5, 0}, '?').Obstacle(Kind::kSteelRuler, kSpot, 2, 1, "3"));
  Blast(kSpot);
  // The mushroom must arrive between the blast and the rest: the ruler has left the cell by then,
  // but its delayed steps are still to run, and they must not hit whatever has moved in.
  board().CreateMogu({5, 0});
  Rest();
  EXPECT_EQ(CellsOf(Kind::kMushroom), std::vector({Cell{5, 0}}));
}

// One swap lines up three reds in the bottom row and so spends a move. That turns the loop by one
// tile, grows one mushroom although two floors could bear one, and drops the chick from {1, 1}
// onto its exit, which takes the target from 2 to 1.
TEST_F(HitsTest, AMoveTurnsTheMacaroonsGrowsAMushroomAndFreesAChick) {
  LevelSketch sketch = QuietBoard();
  AddMacaroonLoop(sketch, {5, 0}).Floor(FloorEntry::kMushroom, {4, 5}).Floor(FloorEntry::kMushroom, {4, 6});
  sketch.Put({0, 0}, 'R').Put({1, 0}, 'R').Put({3, 0}, 'R').Item(PieceKind::kTraveller, {1, 1}, 1).Exit({1, 0});
  Enter(sketch.Target(Type::kChick, 2));
  const std::pair<Cell, Cell> rides[] = {{{5, 0}, {6, 0}}, {{6, 0}, {6, 1}}, {{6, 1}, {5, 1}}, {{5, 1}, {5, 0}}};
  std::vector<Handle<Obstacle>> riders;
  // The handles are taken before the move, so the checks below follow each macaroon itself and
  // would notice if it had been replaced by a new one.
  for (const auto& [from, to] : rides) riders.push_back(ObstacleIn(from));
  Swap({3, 0}, {2, 0});
  Rest();
  for (size_t i = 0; i < riders.size(); ++i) {
    const Cell to = rides[i].second;
    ASSERT_TRUE(riders[i]);
    EXPECT_EQ(riders[i]->cell(), to);
    // The obstacle's own cell, the board's entry for that cell and the position on screen are
    // stored separately, so all three must agree after the ride.
    EXPECT_EQ(board().ObstacleAt(to), riders[i].get());
    EXPECT_EQ(riders[i]->node().position(), board().GetPoint(to));
  }
  EXPECT_EQ(CellsOf(Kind::kMushroom).size(), 1u);
  EXPECT_EQ(Shown(), "1");
}

// The blast takes the mushroom, so the first turn grows none. The second turn follows no such
// loss, and the free floor bears one again.
TEST_F(HitsTest, NoMushroomGrowsAfterAMoveThatTookOne) {
  Enter(QuietBoard().Obstacle(Kind::kMushroom, kSpot).Floor(FloorEntry::kMushroom, {0, 0}));
  BlastAndRest(kSpot);
  Hits().MoveMacarool();
  EXPECT_TRUE(CellsOf(Kind::kMushroom).empty());
  Hits().MoveMacarool();
  EXPECT_EQ(CellsOf(Kind::kMushroom).size(), 1u);
}

TEST_F(HitsTest, ATrackThatGoesDuringTheRideLeavesNothingBehind) {
  LevelSketch sketch = QuietBoard();
  Enter(AddMacaroonLoop(sketch, {0, 0}));
  Hits().MoveMacarool();
  // After 0.1 s the ride is still under way, so the blasts meet macaroons that are registered in
  // their cells while their nodes are in motion.
  Wait(0.1);
  // The list of cells is built once, before the first blast, so the loop is not disturbed by what
  // the blasts remove. Two blasts finish a macaroon.
  for (const Cell cell : CellsOf(Kind::kMacaroon)) Blast(cell), Blast(cell);
  Rest();
  EXPECT_TRUE(CellsOf(Kind::kMacaroon).empty());
  EXPECT_TRUE(Holes().empty());
}

// A macaroon that has been eaten leaves the target at once, but its obstacle and its track stay
// for the others. With three of four eaten the target reads 1 and all four cells are still
// occupied. The last one frees them together, and they must be refilled.
TEST_F(HitsTest, AMacaroonTrackGoesOnlyWithItsLastMacaroon) {
  LevelSketch sketch = QuietBoard();
  Enter(AddMacaroonLoop(sketch, {2, 2}).Target(Type::kMacaroon, 4));
  const std::vector<Cell> track = CellsOf(Kind::kMacaroon);
  ASSERT_EQ(track.size(), 4u);
  for (size_t eaten = 0; eaten < 3; ++eaten) Blast(track[eaten]), Blast(track[eaten]);
  Rest();
  EXPECT_EQ(Left(Type::kMacaroon), 1);
  EXPECT_EQ(CellsOf(Kind::kMacaroon), track);
  for (const Cell cell : track) EXPECT_TRUE(board().m_macaroonBgs[cell]);

  Blast(track[3]), Blast(track[3]);
  Rest();
  EXPECT_EQ(Left(Type::kMacaroon), 0);
  EXPECT_TRUE(CellsOf(Kind::kMacaroon).empty());
  for (const Cell cell : track) EXPECT_FALSE(board().m_macaroonBgs[cell]);
  EXPECT_TRUE(Holes().empty());
}

// In each case the last move sets off something slow that meets the target, or that moves no piece at all.
TEST_F(HitsTest, TheOutcomeWaitsForWhatTheLastMoveSetOff) {
  struct Case {
    std::string name;
    LevelSketch sketch;
    int earlier_blasts;
    bool wins;
  };
  // The rocket and its neighbour sit in a walled pocket above the rest of the board, and the tap
  // on the rocket spends the only move.
  const auto pocket = [] { return LevelSketch({"####", "-?##", "####", "???#", "???#"}).Moves(1); };
  const Cell beside{1, 3};
  const Case cases[] = {
      {"coffee", pocket().Obstacle(Kind::kCoffeeMachine, beside).Target(Type::kCoffee, 1), 0, true},
      {"cookie", pocket().Obstacle(Kind::kToaster, beside, 2).Target(Type::kCookie, 1), 0, true},
      {"rocket box", pocket().Item(PieceKind::kRocketBox, beside).Put({0, 0}, 's').Target(Type::kStone, 1), 1, true},
      {"rocket box that only dents",
       pocket().Item(PieceKind::kRocketBox, beside).Obstacle(Kind::kStone, {0, 0}, 0, 5).Target(Type::kStone, 1), 1,
       false},
      {"alien", LevelSketch({"-???", "#???"}).Moves(1).Obstacle(Kind::kAlien, {1, 1}).Target(Type::kAlien, 1), 3, true},
  };
  for (const Case& example : cases) {
    SCOPED_TRACE(example.name);
    Enter(example.sketch);
    // The pocket boards have five rows and the rocket in row 3. The alien's board has two rows, so
    // the minimum picks row 1, where its rocket stands.
    const Cell rocket{0, std::min(beside.c, board().Col_InMap - 1)};
    BlastAndRest(rocket.right(), example.earlier_blasts);
    Tap(rocket);
    ASSERT_TRUE(driver().WaitUntil([] { return board().m_isShow || board().m_isComplete; }, 10));
    // The wait ends with either outcome. Without the losing case, a gate that always declared a
    // win would pass.
    EXPECT_EQ(board().m_isComplete, example.wins);
  }
}

// Each last hit starts a delayed step, while nothing else moves. The gate is called on every frame, as impatient as its
// callers can ever be, and must not declare the moves used up before that step has run.
TEST_F(HitsTest, TheMovesRunOutOnlyOnceTheDelayedStepsOfTheLastHitHaveRun) {
  struct Case {
    std::string name;
    LevelSketch sketch;
    Cell spot;
    int hits;
    std::function<bool()> done;
  };
  const auto pocket = [] { return LevelSketch({"####", "??##", "####", "RYR#", "YRY#"}); };
  const Cell spot{1, 3};
  const Case cases[] = {
      {"carrot pot", pocket().Obstacle(Kind::kCarrotPot, spot).Target(Type::kCarrot, 3), spot, 3,
       [] {
         return board()
                    .CellsWhere(
                        [](Cell cell) { return board().PieceAt(cell) && Piece(cell).form() == ItemForm::kCarrot; })
                    .size() == 3;
       }},
      {"coffee machine", pocket().Obstacle(Kind::kCoffeeMachine, spot).Target(Type::kCoffee, 2), spot, 1,
       [] { return Left(Type::kCoffee) == 1; }},
      {"last coffee", pocket().Obstacle(Kind::kCoffeeMachine, spot).Target(Type::kCoffee, 1).Target(Type::kRed, 9),
       spot, 1, [] { return CellsOf(Kind::kCoffeeMachine).empty(); }},
  };
  for (const Case& example : cases) {
    SCOPED_TRACE(example.name);
    Enter(example.sketch);
    BlastAndRest(example.spot, example.hits - 1);
    // The moves are set to zero before the last blast, so from that hit on the gate has nothing
    // but pending steps to hold it back.
    board().m_moveNum = 0;
    Blast(example.spot);
    // The comma operator calls the gate and drops its result, so the wait ends in the very frame
    // in which the moves are declared used up. The check below thus sees the board as it was at
    // that moment.
    ASSERT_TRUE(driver().WaitUntil([] { return AlgorithmValidate::Instance().CheckFallEnd(), board().m_isShow; }, 5));
    EXPECT_TRUE(example.done());
  }
}

// A cage, jam or an ice sheet that goes frees its cells a moment later. On the last move the gate, called on every
// frame, waits for that step and for what it sets off.
TEST_F(HitsTest, AFreedLayerHoldsTheTurnUntilItsCellsAreFree) {
  struct Case {
    std::string name;
    LevelSketch sketch;
    Cell spot;
    std::function<bool()> done;
  };
  const Cell beside = kSpot.right();
  const Case cases[] = {
      {"cage", QuietBoard().Cage(kSpot).Target(Type::kRed, 1), kSpot, [] { return true; }},
      {"jam over a line",
       QuietBoard()
           .Put({2, 0}, 'R')
           .Put(kSpot, 'R')
           .Put({4, 0}, 'R')
           .Cover(CoverEntry::kJam, kSpot)
           .Target(Type::kRed, 3)
           .Target(Type::kJam, 2),
       kSpot, [] { return Left(Type::kRed) == 0; }},
      {"ice sheet", QuietBoard().Obstacle(Kind::kIce, kSpot, 1).Obstacle(Kind::kIce, beside, 1).Target(Type::kIce, 3),
       kSpot, [beside] { return Left(Type::kIce) == 1 && !board().ObstacleAt(beside); }},
  };
  for (const Case& example : cases) {
    SCOPED_TRACE(example.name);
    Enter(example.sketch);
    if (board().ObstacleAt(example.spot)) ObstacleIn(example.spot).m_level = 1;
    board().m_moveNum = 0;
    Blast(example.spot);
    // Checked right after the blast, before a frame has passed: the pending step has to be
    // registered at once, or the gate could slip through in between.
    EXPECT_FALSE(board().IsQuiet());
    ASSERT_TRUE(driver().WaitUntil([] { return AlgorithmValidate::Instance().CheckFallEnd(), board().m_isShow; }, 5));
    EXPECT_TRUE(example.done());
  }
}

TEST_F(HitsTest, AnEnergyBuildingsBlastCanStillWinTheLastMove) {
  // Nothing can fall into the building's cells, so only the blast keeps the turn open.
  const Cell building{0, 5};
  const Cell ball{3, 0};
  Enter(LevelSketch({"#####", "??###", "??###", "??###", "...|.", ".....", "....."})
            .Obstacle(Kind::kEnergyBuilding, building, 0, 0, "1")
            .Obstacle(Kind::kEnergyBall, ball)
            .Put({4, 0}, 's')
            .Target(Type::kStone, 1));
  // The ball is dealt with first and the board comes to rest, so that nothing it sets off can be
  // mistaken for the building's blast.
  Hits().ClearItem(ball);
  Hits().ClearItem(ball);
  Rest();
  ObstacleIn(building).m_level = 1;
  board().m_moveNum = 0;
  Blast(building);
  // The 's' in the far corner is all that the target asks for. The wait stops at either outcome,
  // so a verdict given before the blast arrives would show as a loss.
  ASSERT_TRUE(driver().WaitUntil(
      [] { return AlgorithmValidate::Instance().CheckFallEnd(), board().m_isShow || board().m_isComplete; }, 5));
  EXPECT_TRUE(board().m_isComplete);
}

// Without a slot to fly to, the frame of a bed curtain is removed with its last bubble.
TEST_F(HitsTest, ABedCurtainStaysUntilItsLastBubble) {
  constexpr int kTwoWide = 4;
  Enter(QuietBoard().Put(kSpot, '?').Put(kSpot.right(), '?').Cover(CoverEntry::kBedCurtain, kSpot, kTwoWide));
  const Handle<WeizhangObs> frame = board().m_weiZhang_Arr[kSpot];
  ASSERT_TRUE(frame);
  // Two hits clear the bubbles of one cell. The frame stays, and no piece may enter that cell
  // until the other half has been cleared as well.
  BlastAndRest(kSpot, 2);
  EXPECT_TRUE(frame);
  EXPECT_FALSE(board().PieceAt(kSpot));
  BlastAndRest(kSpot.right(), 2);
  EXPECT_FALSE(frame);
  EXPECT_TRUE(board().PieceAt(kSpot) && board().PieceAt(kSpot.right()));
}

TEST_F(HitsTest, ARemovedRoofRedrawsItsNeighboursAsEnds) {
  Enter(QuietBoard()
            .Cover(CoverEntry::kRoof, {2, 3})
            .Cover(CoverEntry::kRoof, Cell{3, 3})
            .Cover(CoverEntry::kRoof, {4, 3})
            .Target(Type::kRoof, 3));
  // The extra parentheses are needed because the preprocessor splits macro arguments at commas
  // inside braces and brackets.
  ASSERT_TRUE((board().m_roofObjs[Cell{2, 3}]->m_right));
  Blast(Cell{3, 3});
  EXPECT_EQ(Left(Type::kRoof), 2);
  for (const Cell end : {Cell{2, 3}, Cell{4, 3}}) {
    const RoofItem& tile = *board().m_roofObjs[end];
    // Each end had the removed tile as its only neighbour, so no link may be left on any side.
    EXPECT_FALSE(tile.m_left || tile.m_right || tile.m_top || tile.m_down);
  }
}

TEST_F(ThrowsTest, AHatThrowsAtEveryThirdHitAndClosesWithItsLastThrow) {
  Enter(QuietBoard().Obstacle(Kind::kMagicHat, kSpot).Target(Type::kPink, 6));
  std::vector<int> in_flight;
  for (int hit = 0; hit < 6; ++hit) {
    // The rest comes before each blast, so the last throw is still in the air when the loop ends.
    // That is why the reserved cells read below are the landing cells of that throw.
    Rest();
    Blast(kSpot);
    in_flight.push_back(board().m_flyNum);
  }
  // Hits three and six each launch three pieces, which together make up the six pinks wanted. The
  // count is back at 0 in between because the first three have landed.
  EXPECT_EQ(in_flight, std::vector({0, 0, 3, 0, 0, 3}));
  const std::vector<Cell> landings = board().CellsWhere([](Cell cell) { return board().IsReserved(cell); });
  Wait(0.75);
  EXPECT_FALSE(ObstacleIn(kSpot).m_closing);
  Wait(0.2);
  EXPECT_TRUE(ObstacleIn(kSpot).m_closing);
  ASSERT_EQ(landings.size(), 3u);
  for (const Cell cell : landings) EXPECT_EQ(LetterAt(cell), 'P');
}

// One throw of three would meet the target and close the hat. It stays open after three hits, so
// that throw was not used up. Clearing the 'w' at {0, 1} makes the room, and three more hits
// launch it.
TEST_F(ThrowsTest, AThrowWithoutRoomIsKeptForLater) {
  Enter(LevelSketch({"ww|", "?RY"}).Obstacle(Kind::kMagicHat, {0, 0}).Target(Type::kPink, 3));
  BlastAndRest({0, 0}, 3);
  EXPECT_FALSE(ObstacleIn({0, 0}).m_closing);
  BlastAndRest({0, 1});
  for (int hit = 0; hit < 3; ++hit) Blast({0, 0});
  EXPECT_EQ(board().m_flyNum, 3);
}

TEST_F(ThrowsTest, HatchedChicksDropToTheirExits) {
  LevelSketch sketch = QuietBoard().Obstacle(Kind::kChickHouse, {3, 1}).Target(Type::kChick, 3).Target(Type::kRed, 99);
  for (int r = 0; r < kSide; ++r) sketch.Exit({r, 0});
  Enter(sketch);
  BlastAndRest(kSpot, 5);
  const auto chicks = [] {
    return board().CellsWhere(
        [](Cell cell) { return board().PieceAt(cell) && Piece(cell).form() == ItemForm::kChick; });
  };
  EXPECT_EQ(chicks().size(), 3u);
  // The blast goes to the cell under the first chick, so that it falls by one. The check for an
  // empty list must come first, since front() needs an element, and the cap of 30 ends the loop if
  // a chick gets stuck.
  for (int blast = 0; blast < 30 && !chicks().empty(); ++blast) BlastAndRest(chicks().front().below());
  EXPECT_EQ(Shown(), "done");
}

TEST_F(ThrowsTest, AnAlienDropsTheSpecialOfItsReelsOnThreePieces) {
  Enter(QuietBoard().Obstacle(Kind::kAlien, {2, 1}));
  BlastAndRest(kSpot, 3);
  // Setting the type by hand fixes what is dropped, so the test can look for 'T'.
  ObstacleIn(kSpot).m_type = 2;
  BlastAndRest(kSpot);
  EXPECT_EQ(board().CellsWhere([](Cell cell) { return LetterAt(cell) == 'T'; }).size(), 3u);

  // With room for two, it drops two, and counts the pieces they land on.
  Enter(QuietBoard().Obstacle(Kind::kAlien, {2, 1}).Target(Type::kGreen, 5).Target(Type::kYellow, 5));
  BlastAndRest(kSpot, 3);
  ObstacleIn(kSpot).m_type = 2;
  for (const Cell cell : board().cells()) {
    // Reserving all cells but two leaves room for two of the three specials. They land on a green
    // and a yellow, and each target drops from 5 to 4.
    if (cell != Cell{0, 6} && cell != Cell{1, 6}) board().Jump_Arr[cell] = Reservation::kItem;
  }
  BlastAndRest(kSpot);
  EXPECT_EQ(board().CellsWhere([](Cell cell) { return LetterAt(cell) == 'T'; }), std::vector({Cell{0, 6}, {1, 6}}));
  EXPECT_EQ(Left(Type::kGreen), 4);
  EXPECT_EQ(Left(Type::kYellow), 4);
}

TEST_F(ThrowsTest, LandingListsKeepToTheirBoundsAndTheirOwnReservations) {
  Enter(LevelSketch({"RYBGRYBGR", "YBGRYBGRY", "BGRYBGRYB"}));
  const auto line = [](int c, int from, int to) {
    std::vector<Cell> cells;
    for (int r = from; r <= to; ++r) cells.push_back({r, c});
    return cells;
  };
  // Eight at most, from the top line's left.
  EXPECT_EQ(InitTopList(board()), line(2, 0, 7));
  // A bag lies across two columns up to the right edge, and stands over two lines from the third line up.
  EXPECT_EQ(InitPopcornBagVec2(board()).size(), 3u * 8);
  EXPECT_EQ(InitPopcornBagVec1(board()), line(2, 0, 8));

  // A grass patch in flight keeps only grass away; a piece in flight keeps all but grass away.
  board().Jump_Arr[{0, 2}] = Reservation::kGrassPatch;
  board().Jump_Arr[{1, 2}] = Reservation::kItem;
  // Asking for a count of one also catches a cell that is listed twice.
  const auto has = [](const std::vector<Cell>& list, Cell cell) { return std::ranges::count(list, cell) == 1; };
  EXPECT_TRUE(has(InitBoxListNotType(board(), PieceColor::kPink), {0, 2}));
  EXPECT_FALSE(has(InitBoxListNotType(board(), PieceColor::kPink), {1, 2}));
  EXPECT_TRUE(has(InitTopList(board()), {0, 2}));
  EXPECT_FALSE(has(InitTopList(board()), {1, 2}));
  // The top line has nine cells. Without the reserved {1, 2} eight are left, so the list is still
  // full and now reaches the right edge.
  EXPECT_EQ(InitTopList(board()).size(), 8u);
  EXPECT_FALSE(has(InitGrassVec(board()), {0, 2}));
  EXPECT_TRUE(has(InitGrassVec(board()), {1, 2}));
  EXPECT_EQ(InitPopcornBagVec1(board()), line(2, 2, 8));
}

TEST_F(ThrowsTest, LandingCellsFallBackWhenTheGoodOnesRunShort) {
  Enter(LevelSketch({"PRP|", "YPBP"}).Curtain({3, 0}, {1, 1}, "RED", 5));
  // The three cells that are neither pink nor under the curtain are enough, so no pink cell is
  // listed.
  EXPECT_EQ(InitBoxListNotType(board(), PieceColor::kPink), std::vector({Cell{0, 0}, {2, 0}, {1, 1}}));
  board().Jump_Arr[{0, 0}] = Reservation::kItem;
  board().Jump_Arr[{1, 0}] = Reservation::kDuck;
  // With {0, 0} reserved, two good cells remain. The list then falls back to any colour and takes
  // in the pinks of the top row and even the cell reserved for an item, but not the one reserved
  // for a duck.
  EXPECT_EQ(InitBoxListNotType(board(), PieceColor::kPink), std::vector({Cell{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(InitTopList(board()), std::vector({Cell{0, 1}, {1, 1}, {2, 1}, {2, 0}}));
  // A bag needs two columns, so it can start at column 0 or 1. From column 2 it would reach into
  // the gap at {3, 1}.
  EXPECT_EQ(InitPopcornBagVec2(board()), std::vector({Cell{0, 1}, {1, 1}}));
  // This board has two lines, and such a bag starts from the third.
  EXPECT_TRUE(InitPopcornBagVec1(board()).empty());
}

}  // namespace
}  // namespace orvane
