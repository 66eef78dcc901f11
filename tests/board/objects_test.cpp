/*
 * Hits objects on a quiet board and follows their levels, pictures, colours and counters, along
 * with what the end of a move does to them. A test enters a level, usually with the object at
 * kSpot, strikes that cell through AlgorithmDoObj and reads the object back from the board. Time
 * matters: hits in quick succession may count as one, and animations or queued hits need a wait
 * before their results show. Moves are mostly ended by events instead of a swap, so the order of
 * hits and EndMove decides what may turn or recover.
 */
#include <cmath>

#include "board/obstacles/big/alien_obs.h"
#include "board/obstacles/big/color_keyed.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/scene/object_look.h"
#include "board/scene/shown_places.h"
#include "engine/animation/rig.h"
#include "engine/scene/app.h"
#include "engine/ui/image.h"
#include "foundation/events/events.h"
#include "tests/support/board_test.h"

namespace orvane {
namespace {

using Kind = ObstacleKind;
using enum PieceColor;

/// The object under test is anchored in the top left corner, where no piece can fall past it.
class ObjectsTest : public BoardTest {
 protected:
  static constexpr Cell kSpot{0, 5};

  static LevelSketch Calm() { return LevelSketch::Filled(6, 6, '.').CalmRefill(); }
  static int Level() { return ObstacleIn(kSpot).m_level; }

  // A colour stands for a match beside the object, kNone for a blast. Strikes that share a wave
  // number belong to one blast. Nothing waits here, so several calls in a row land at the same
  // moment.
  static void Strike(PieceColor type = kNone, int wave = kNoWave) {
    AlgorithmDoObj::Instance().ClearItem(kSpot, type, 0, wave);
  }
  /// A hit, and the time until the next one counts as another.
  void Hit(PieceColor type = kNone) {
    Strike(type);
    Wait(0.15);
  }
  // Ovens answer to the first event and lamps to the second. The wait separates this end of a move
  // from the next, as ends that come together count as one.
  void EndMove() {
    EventManager::TriggerEvent(events::kChangeOvenOpenState);
    EventManager::TriggerEvent(events::kChangeColor);
    Wait(0.3);
  }
};

TEST_F(ObjectsTest, EachObstacleCountsOnlyTheHitsThatAreItsDue) {
  struct Case {
    Kind kind;
    int type;
    int by_match;  ///< Levels lost to a red match that touches it twice.
    int by_wave;   ///< And then to a blast that does.
  };
  const std::vector<Case> cases = {
      {Kind::kBox, 1, 2, 2},
      {Kind::kBox, 3, 0, 2},
      {Kind::kStone, 0, 0, 2},
      {Kind::kBookCabinet, 0, 2, 2},
      {Kind::kRefrigerator, 0, 2, 1},
      {Kind::kGrassBlock, 0, 2, 1},
      {Kind::kTrunk, 0, 0, 1},
      {Kind::kFirework, 0, 1, 1},
      {Kind::kChickHouse, 0, 1, 1},
      {Kind::kLamp, 1, 1, 1},
      {Kind::kLamp, 2, 0, 1},
      {Kind::kBasketball, 0, 0, 1},
      {Kind::kPopcornMachine, 0, 1, 1},
      {Kind::kCactus, 0, 1, 1},
      {Kind::kJellyDuck, 0, 1, 1},
      {Kind::kAlien, 0, 0, 1},
      {Kind::kFlowerFruit, 0, 1, 1},
      {Kind::kEnergyBuilding, 0, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("kind {} type {}", static_cast<int>(test.kind), test.type));
    Enter(Calm().Obstacle(test.kind, kSpot, test.type, 5, "1123"));
    const int start = Level();
    // Two hits with no time between them, as when one match touches the object with two of its
    // cells. The wait comes after the second, so that the blast below is a new event.
    Strike(kRed);
    Hit(kRed);
    EXPECT_EQ(start - Level(), test.by_match);
    // Both strikes carry wave 7. Boxes, stones and book cabinets lose a level to each of them,
    // while the larger ones that can be hurt lose one for the whole blast.
    Strike(kNone, 7);
    Strike(kNone, 7);
    // The start is not read again, so the losses to the match are part of this sum: 2 + 1 for the
    // refrigerator.
    EXPECT_EQ(start - Level(), test.by_match + test.by_wave);
  }
}

// A stage without its picture is a fault, which fails the test.
TEST_F(ObjectsTest, EveryObjectShowsAllItsStagesAndGoesAtItsLastHit) {
  // The number is how many hits the object takes before it goes. It need not be the level given in
  // the sketch, which is 5 for all of these: a book cabinet still takes 11.
  const std::vector<std::pair<Kind, int>> obstacles = {
      {Kind::kBox, 5},          {Kind::kStone, 5},      {Kind::kIce, 5},        {Kind::kBookCabinet, 11},
      {Kind::kRefrigerator, 4}, {Kind::kGrassBlock, 5}, {Kind::kTrunk, 5},      {Kind::kFirework, 8},
      {Kind::kChickHouse, 5},   {Kind::kLamp, 6},       {Kind::kBasketball, 7}, {Kind::kPopcornMachine, 4},
      {Kind::kCactus, 4},       {Kind::kJellyDuck, 5},  {Kind::kAlien, 4},      {Kind::kFlowerFruit, 15},
  };
  const std::vector<std::pair<PieceKind, int>> items = {
      {PieceKind::kBreakable, 2}, {PieceKind::kBear, 4},        {PieceKind::kRingBox, 3}, {PieceKind::kFlowerPot, 2},
      {PieceKind::kRock, 2},      {PieceKind::kPropsBag, 3},    {PieceKind::kLantern, 2}, {PieceKind::kPizzaBox, 4},
      {PieceKind::kRocketBox, 2}, {PieceKind::kHoneyBottle, 2},
  };
  // The handle turns empty when its object is destroyed. One hit short of the end it must still
  // hold the object, and after the last it must not, so a stage too many fails as well as one too
  // few.
  const auto wear_down = [&](Handle<Component> object, int hits) {
    for (int i = 1; i < hits; ++i) Hit();
    Wait(1);
    ASSERT_TRUE(object);
    Hit();
    Wait(1);
    EXPECT_FALSE(object);
  };
  for (const auto& [kind, hits] : obstacles) {
    SCOPED_TRACE(static_cast<int>(kind));
    Enter(Calm().Obstacle(kind, kSpot, 1, 5));
    wear_down(ObstacleIn(kSpot), hits);
  }
  for (const auto& [kind, hits] : items) {
    SCOPED_TRACE(static_cast<int>(kind));
    Enter(Calm().Item(kind, kSpot, 1, hits));
    wear_down(Piece(kSpot), hits);
  }
}

TEST_F(ObjectsTest, SmallItemsAndTheLastStageOfABearStandInsideTheirCell) {
  const struct {
    PieceKind kind;
    int type, level;
    // Zero in after_a_blast means that the item is not struck. The bear of level 2 grows from 78
    // to 82, the width of level 1, its last stage.
    float width, after_a_blast;
  } cases[] = {
      {PieceKind::kBear, 0, 2, 78, 82},   {PieceKind::kBear, 0, 1, 82, 82},   {PieceKind::kHoneyBottle, 0, 0, 78, 78},
      {PieceKind::kTrinket, 3, 0, 78, 0}, {PieceKind::kTrinket, 1, 0, 80, 0}, {PieceKind::kRock, 0, 0, 80, 80},
  };
  for (const auto& [kind, type, level, width, after_a_blast] : cases) {
    SCOPED_TRACE(fmt::format("kind {} type {} level {}", static_cast<int>(kind), type, level));
    Enter(Calm().Item(kind, kSpot, type, level));
    EXPECT_EQ(Piece(kSpot).m_texture->node().size(), Vec2(width));
    if (after_a_blast == 0) continue;
    Hit();
    EXPECT_EQ(Piece(kSpot).m_texture->node().size(), Vec2(after_a_blast));
  }
}

TEST_F(ObjectsTest, SomeItemsAndTheFruitRefuseMatches) {
  Enter(Calm().Item(PieceKind::kTrinket, {0, 0}, 4).Item(PieceKind::kRock, kSpot));
  EXPECT_FALSE(Piece({0, 0}).MatchObs(kYellow));
  EXPECT_TRUE(Piece({0, 0}).MatchObs(kBlue));
  EXPECT_TRUE(Piece({0, 0}).MatchObs(kNone));
  // A rock refuses the match until a blast has broken it once; from then on it takes part by
  // colour.
  EXPECT_FALSE(Piece(kSpot).MatchObs(kRed));
  Hit();
  EXPECT_TRUE(Piece(kSpot).MatchObs(kRed));

  Enter(Calm().Obstacle(Kind::kFlowerFruit, kSpot));
  for (int i = 0; i < 15; ++i) Hit(kRed);
  // Matches wear the fruit down to level 4 and no further. The same number of colourless hits
  // clears it in the table of stages above.
  EXPECT_EQ(Level(), 4);
}

TEST_F(ObjectsTest, AMoveElsewhereTurnsOvenLampAndCactus) {
  const Cell oven{0, 0};
  const Cell lamp{0, 3};
  // The match is made in the bottom row, away from the three objects, so what happens to them
  // comes from the end of the move and not from a hit.
  Enter(LevelSketch({"??###...", "??###...", "???##...", "???##...", "???#####", "..RR.R##"})
            .Target(TargetType::kCactus, 4)
            .Item(PieceKind::kOven, oven)
            .Obstacle(Kind::kLamp, lamp, 3, 0, "1234")
            .Obstacle(Kind::kCactus, kSpot));
  Hit();
  Hit();
  // The move that hit it ends; only the next lets it grow.
  EventManager::TriggerEvent(events::kChangeOvenOpenState);
  Wait(0.3);
  // Two hits took the cactus from 4 to 2, and the end of that same move must not let it grow back.
  EXPECT_EQ(Level(), 2);
  EXPECT_FALSE(Piece(oven).m_closing);
  EXPECT_EQ(ObstacleIn(lamp).m_type, 3);
  const int cactus_left = Left(TargetType::kCactus);

  // Brings the red from column 5 next to those in columns 2 and 3.
  Swap({5, 0}, {4, 0});
  Settle();
  EXPECT_TRUE(Piece(oven).m_closing);
  EXPECT_EQ(ObstacleIn(lamp).m_type, 4);
  EXPECT_EQ(Level(), 3);
  // A level grown back is one more to collect, so the target rises with it.
  EXPECT_EQ(Left(TargetType::kCactus), cactus_left + 1);

  EndMove();
  EndMove();
  // The lamp runs through its text "1234" and wraps: from 4 to 1, then to 2. The cactus meanwhile
  // grows to 4 and stops there.
  EXPECT_EQ(ObstacleIn(lamp).m_type, 2);
  EXPECT_EQ(Level(), 4);
}

TEST_F(ObjectsTest, OvenAndLanternSpareThePlayersLastMove) {
  const Cell oven{3, 0};
  Enter(Calm().Item(PieceKind::kOven, oven).Item(PieceKind::kLantern, kSpot));
  Hit(kRed);
  // An extra event in the same instant as the one that EndMove sends.
  EventManager::TriggerEvent(events::kChangeOvenOpenState);
  EndMove();
  EXPECT_FALSE(Piece(oven).m_closing) << "two ends of one move count once";
  // The hit took the lantern to 1, and the move that hit it does not mend it. The next one does,
  // back to 2.
  EXPECT_EQ(Piece(kSpot).m_level, 1);
  EndMove();
  EXPECT_TRUE(Piece(oven).m_closing);
  EXPECT_EQ(Piece(kSpot).m_level, 2);

  board().m_moveNum = 1;
  Hit(kRed);
  EndMove();
  EndMove();
  // With moves to spare, these two ends would have opened the oven and shut it again, and mended
  // the lantern. On the last move the oven stays open and the lantern stays at 1.
  EXPECT_FALSE(Piece(oven).m_closing);
  EXPECT_EQ(Piece(kSpot).m_level, 1);
}

TEST_F(ObjectsTest, TheOvensDoorFoldsDownIntoATrayAndBackAsItTurns) {
  const Cell oven{3, 0};
  const struct {
    const char* name;
    int level;  ///< 1 for an oven that starts open.
    int moves;
    std::string_view clip;
    bool open;
  } cases[] = {
      {"shut from the file", 0, 0, "closed", false},  {"open from the file", 1, 0, "opened", true},
      {"shut, then a move", 0, 1, "open", true},      {"open, then a move", 1, 1, "close", false},
      {"shut, then two moves", 0, 2, "close", false},
  };
  for (const auto& [name, level, moves, clip, open] : cases) {
    SCOPED_TRACE(name);
    Enter(Calm().Item(PieceKind::kOven, oven, 0, level));
    for (int i = 0; i < moves; ++i) EndMove();
    // Lets the clip play to its end, so that the pose and not the movement is compared.
    Wait(0.5);
    App::Current().PrepareToDraw();
    const Node& body = Piece(oven).body();
    // An oven from the file starts in a resting clip, "closed" or "opened", while one turned by a
    // move keeps the clip of that movement, "close" or "open", even after it has played out.
    EXPECT_EQ(body.Get<Rig>().current(), clip);
    EXPECT_EQ(Piece(oven).m_closing, !open);
    const ShownPlaces& places = BoardShownPlaces();
    EXPECT_NEAR(body.Child("door").scale().y, open ? places.ovenTrayScale.y : 1, 0.01f);
    EXPECT_NEAR(body.Child("door").position().y, open ? places.ovenTrayPlace.y : 0, 0.01f);
    EXPECT_NEAR(body.Child("iron").alpha(), open ? 0 : 1, 0.01f);
    EXPECT_NEAR(body.Child("lamp").alpha(), open ? 1 : 0, 0.01f);
  }
}

TEST_F(ObjectsTest, RacksGiveUpTheRightCans) {
  // Returns a copy of the cans as they are now, so it must be called again after more hits. The
  // cast throws if the obstacle at kSpot is no rack.
  const auto cans = [] { return dynamic_cast<CanRack&>(ObstacleIn(kSpot)).m_typeList; };
  Enter(Calm().Obstacle(Kind::kRefrigerator, kSpot, 0, 0, "3321"));
  for (PieceColor type : {kBlue, kBlue, kBlue, kGreen, kNone}) Hit(type);
  // Five hits took three cans: a match whose colour is not in the rack takes nothing, while a
  // colourless hit does not ask for a colour.
  EXPECT_EQ(cans(), (std::vector{kNone, kNone, kNone, kRed}));

  Enter(Calm().Target(TargetType::kFireworkCan, 20).Obstacle(Kind::kFirework, kSpot));
  for (PieceColor type : {kNone, kNone, kNone, kRed, kPink}) Hit(type);
  EXPECT_EQ(cans(), (std::vector{kNone, kRed, kYellow, kYellow, kNone, kBlue, kNone, kNone}));
  // Four of the eight cans are left for seven blasts. The last three find the box empty, so the
  // target falls by 8 in all, from 20 to 12.
  for (int wave = 1; wave <= 7; ++wave) Strike(kNone, wave);
  EXPECT_EQ(Left(TargetType::kFireworkCan), 12) << "an empty box takes no more hits";
}

TEST_F(ObjectsTest, TheAlienHealsUnlessItIsBursting) {
  Enter(Calm().Obstacle(Kind::kAlien, kSpot));
  for (int i = 0; i < 3; ++i) Hit();
  Wait(2);
  const Node& body = ObstacleIn(kSpot).body();
  const Node& reel = body.Child(body.child_count() - 1);
  EXPECT_EQ(reel.Get<Image>().picture()->path, fmt::format("element_pic/reel_{}", ObstacleIn(kSpot).m_type + 1));
  // This end belongs to the move that hit the alien, so it stays at 1; the second one brings it
  // back to 3 and hides the reel.
  EndMove();
  EXPECT_EQ(Level(), 1);
  EndMove();
  EXPECT_EQ(Level(), 3);
  EXPECT_FALSE(reel.active());

  for (int i = 0; i < 3; ++i) Hit(kRed);
  // At level 0 the alien is already bursting, and neither this event nor the end of the move may
  // bring it back.
  EventManager::TriggerEvent(events::kResetStatus);
  EndMove();
  EXPECT_EQ(Level(), 0);
}

TEST_F(ObjectsTest, ARulerTakesQuickHitsInTurnAndHoldsTheTurn) {
  for (const auto& [kind, target] :
       {std::pair{Kind::kRuler, TargetType::kRuler}, {Kind::kSteelRuler, TargetType::kSteelRuler}}) {
    Enter(LevelSketch({"????..", "......", "......", "......", "......", "......"})
              .Target(target, 5)
              .Obstacle(kind, kSpot, 2, 1, "4"));
    // Two strikes of wave 1 count as one, so two hits arrive. The first is taken at once, from 4
    // to 3, and the second waits its turn, which is why the board is not yet quiet.
    for (int wave : {1, 1, 2}) Strike(kNone, wave);
    EXPECT_EQ(Level(), 3);
    EXPECT_FALSE(board().IsQuiet());
    Wait(0.6);
    EXPECT_EQ(Level(), 2);
    // The ruler has shrunk from its far end: at level 2 it holds columns 0 and 1, and column 2 is
    // free again.
    EXPECT_FALSE(board().ObstacleAt({2, 5}));

    for (int wave : {3, 4, 5}) Strike(kNone, wave);
    Settle();
    // Three hits meet two remaining levels. The one left over must not count the ruler a second
    // time, so the target falls from 5 to 4.
    EXPECT_EQ(Left(target), 4);
  }
}

TEST_F(ObjectsTest, TheMagicHatSquashesStifferThanTheOtherPots) {
  const std::pair<Kind, Vec2> cases[] = {{Kind::kMagicHat, {0.95f, 1.08f}}, {Kind::kCarrotPot, {0.92f, 1.1f}}};
  for (const auto& [kind, stretched] : cases) {
    Enter(Calm().Obstacle(kind, kSpot));
    Strike();
    // A frame after the stretch has peaked, the squash has only begun.
    Wait(0.18);
    const Vec2 scale = ObstacleIn(kSpot).body().scale();
    EXPECT_NEAR(scale.x, stretched.x, 0.01f) << static_cast<int>(kind);
    EXPECT_NEAR(scale.y, stretched.y, 0.01f) << static_cast<int>(kind);
  }
}

TEST_F(ObjectsTest, ShakesSwingByWholeDegreesExceptTheCactus) {
  // A whole range reaches both its ends; the cactus stops between whole degrees as well.
  const std::pair<ShakeRange, bool> cases[] = {{kHeavyShake, true}, {kCactusShake, false}};
  for (const auto& [range, whole] : cases) {
    bool reached_max = false;
    bool between = false;
    for (int i = 0; i < 400; ++i) {
      const float angle = ShakeAngle(range);
      ASSERT_GE(angle, range.min);
      ASSERT_LE(angle, range.max);
      // Whole steps hit the upper end exactly within 400 draws, all but certainly. A draw from a
      // continuous range practically never does, so exact equality tells the two kinds apart.
      reached_max |= angle == range.max;
      between |= angle != std::floor(angle);
    }
    EXPECT_EQ(reached_max, whole) << range.max;
    EXPECT_EQ(between, !whole) << range.max;
  }
}

TEST_F(ObjectsTest, TheEnergyBuildingOpensAfterItsLastCharge) {
  const std::array balls = {Cell{4, 5}, Cell{5, 5}};
  LevelSketch sketch = Calm().Obstacle(Kind::kEnergyBuilding, kSpot, 0, 0, "2");
  for (Cell ball : balls) sketch.Obstacle(Kind::kEnergyBall, ball);
  Enter(sketch);
  for (Cell ball : balls) {
    // Two hits set off each ball, and the two balls give the two charges that the building's text
    // asks for.
    for (int i = 0; i < 2; ++i) AlgorithmDoObj::Instance().ClearItem(ball);
  }
  Wait(0.5);
  Hit();
  // While shut, the building lost nothing to any hit in the table above. Once charged, each blast
  // takes one level.
  EXPECT_EQ(Level(), 4);
  Hit();
  EXPECT_EQ(Level(), 3);
}

}  // namespace
}  // namespace orvane
