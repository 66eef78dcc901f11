// Every item, obstacle and layer, and every target code, played to its end.

#include <functional>
#include <set>

#include "dev/bot/bot.h"
#include "tests/support/reaction_test.h"

namespace orvane {
namespace {

using Kind = ObstacleKind;
using Type = TargetType;
using Placer = std::function<void(LevelSketch&)>;

// Every mechanic covers this cell. It is in the bottom row, where nothing falls away.
constexpr Cell kSpot{3, 0};

// One row of the table below. Both tests of MechanicTest run for it, the first on a quiet board
// with counted blasts, the second with the bot on an ordinary one.
struct Mechanic {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores. The bot test also looks for "Pink" here.
  std::string name;
  // Draws the mechanic into a sketch that already has its size. It runs once in each test, on a
  // different board.
  Placer place;
  Type target;
  int count;
  /// On the spot, after which the mechanic has done all that it does.
  int blasts;
  /// What it throws or spreads has to be cleared as well before the target is met.
  bool leaves_work = false;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failure would print the
// parameter as raw bytes.
void PrintTo(const Mechanic& mechanic, std::ostream* out) { *out << mechanic.name; }

// The placer runs long after this call has returned, so it copies its arguments, as do the other
// factories here.
Placer Item(PieceKind kind, int type = 0, int level = 0) {
  return [=](LevelSketch& sketch) { sketch.Item(kind, kSpot, type, level); };
}

Placer Block(Kind kind, int type = 0, int level = 0, std::string specified = {}) {
  const BlockSize size = BlockOf(kind);
  return [=](LevelSketch& sketch) {
    // An obstacle is placed by its top left cell. A 2 x 2 block goes to {2, 1} and covers columns
    // 2 and 3 down to row 0, so the spot is always under it.
    sketch.Obstacle(kind, {kSpot.r - size.columns / 2, size.rows - 1}, type, level, specified);
  };
}

// An obstacle that reaches right from the spot, or one entry in each of those cells.
Placer Line(Kind kind, int length, int type, int level, std::string specified = {}) {
  return [=](LevelSketch& sketch) {
    // Step 0 is the spot itself: a length of 4 covers columns 3 to 6.
    for (int step = 0; step < length; ++step) sketch.Put(kSpot + kStepRight * step, '?');
    sketch.Obstacle(kind, kSpot, type, level, specified);
  };
}

Placer Pair(Kind kind) {
  // The blasts land on the spot alone, but the table counts both: five of them have to clear the
  // two pieces of Ice.
  return [=](LevelSketch& sketch) { sketch.Obstacle(kind, kSpot, 1).Obstacle(kind, kSpot.right(), 1); };
}

Placer Under(FloorEntry floor, int level = 1) {
  return [=](LevelSketch& sketch) { sketch.Floor(floor, kSpot, level); };
}

Placer Over(CoverEntry cover) {
  return [=](LevelSketch& sketch) { sketch.Cover(cover, kSpot); };
}

Placer Traveller(int type) {
  return [=](LevelSketch& sketch) {
    // Starts one cell above the spot, so blasting the spot lets it drop into the bottom row, where
    // columns 0 to 6 all have an exit.
    sketch.Item(PieceKind::kTraveller, kSpot.above(), type);
    for (int r = 0; r < 7; ++r) sketch.Exit({r, 0});
  };
}

Placer Plain(char letter) {
  return [=](LevelSketch& sketch) { sketch.Put(kSpot, letter).Put(kSpot.left(), 'R'); };
}

Placer Both(Placer first, Placer second) {
  return [=](LevelSketch& sketch) { first(sketch), second(sketch); };
}

// Out of the way, for a mechanic that has no target of its own.
void FarBox(LevelSketch& sketch) { sketch.Put({0, 0}, 'w'); }

void BubbleGun(LevelSketch& sketch) {
  const auto head = static_cast<int>(TrackPart::kHead);
  // Two heads in columns 3 and 5 face each other across one body cell. A single blast on the left
  // head has to account for both counts of the target.
  sketch.Obstacle(Kind::kBubbleGun, kSpot, head, static_cast<int>(GunHeading::kRight))
      .Obstacle(Kind::kBubbleGun, {4, 0}, static_cast<int>(TrackPart::kBody), 3)
      .Obstacle(Kind::kBubbleGun, {5, 0}, head, static_cast<int>(GunHeading::kLeft));
}

void Macaroon(LevelSketch& sketch) { sketch.Obstacle(Kind::kMacaroon, kSpot, 1, 1); }

void BedCurtain(LevelSketch& sketch) {
  constexpr int kTwoWide = 4;
  // The cover is entered once, at the spot, but is two cells wide, so both cells are prepared for
  // it.
  sketch.Put(kSpot, '?').Put(kSpot.right(), '?').Cover(CoverEntry::kBedCurtain, kSpot, kTwoWide);
}

void EnergyBuilding(LevelSketch& sketch) {
  // The blasts hit the ball on the spot, while the target is the building, which stands apart from
  // it.
  sketch.Obstacle(Kind::kEnergyBall, kSpot).Obstacle(Kind::kEnergyBuilding, {0, 2}, 0, 0, "1");
}

void Missile(LevelSketch& sketch) {
  // Clearing the red on the spot sets off the red missile beside it. It flies left over {1, 0} and
  // hits the stone at {0, 0}, which is the target.
  sketch.Put(kSpot, 'R').Put({1, 0}, '?').Put({0, 0}, 's');
  sketch.Obstacle(Kind::kMissile, {2, 0}, static_cast<int>(PieceColor::kRed), static_cast<int>(MissileDirection::kLeft),
                  "1");
}

// The one red that the curtain asks for lies on the spot. The box is left for the extra rounds,
// once the curtain is open.
void Curtain(LevelSketch& sketch) { sketch.Put(kSpot, 'R').Put({0, 0}, 'w').Curtain({0, 1}, {2, 2}, "RED", 1); }

// Two blasts for the cage and one for the claw make the three in the table.
void CagedClaw(LevelSketch& sketch) { sketch.Item(PieceKind::kTrinket, kSpot).Cage(kSpot, 2); }

std::vector<Mechanic> Mechanics() {
  // Names the last member in the rows that set it. Rows without it must meet their target from the
  // spot alone. PinkGrass, for one, gets two blasts on the pot and then more on what the pot has
  // spread, until six are met.
  constexpr bool kAndMore = true;
  return {
      {"Red", Plain('R'), Type::kRed, 1, 1},
      {"Yellow", Plain('Y'), Type::kYellow, 1, 1},
      {"Blue", Plain('B'), Type::kBlue, 1, 1},
      {"Green", Plain('G'), Type::kGreen, 1, 1},
      {"Pink", Plain('P'), Type::kPink, 1, 1},

      {"Claw", Item(PieceKind::kTrinket), Type::kClaw, 1, 1},
      {"TeaCup", Item(PieceKind::kTrinket, 2), Type::kTeaCup, 1, 1},
      {"Vase", Item(PieceKind::kBreakable, 1), Type::kVase, 1, 2},
      {"Shell", Item(PieceKind::kBreakable, 3), Type::kShell, 1, 2},
      {"Chick", Traveller(1), Type::kChick, 1, 1},
      {"Monster", Traveller(2), Type::kMonster, 1, 1},
      {"Bear", Item(PieceKind::kBear, 0, 3), Type::kBear, 1, 3},
      {"RingBox", Item(PieceKind::kRingBox), Type::kRingBox, 1, 3},
      {"FlowerPot", Item(PieceKind::kFlowerPot), Type::kFlowerPot, 1, 2},
      {"PinkGrass", Item(PieceKind::kFlowerPot), Type::kPinkGrass, 6, 2, kAndMore},
      {"Rock", Item(PieceKind::kRock), Type::kRock, 1, 2},
      {"Oven", Item(PieceKind::kOven, 0, kOpenOven), Type::kOven, 1, 1},
      {"PropsBag", Both([](LevelSketch& sketch) { sketch.Item(PieceKind::kPropsBag, kSpot, 0, 0, "1"); }, FarBox),
       Type::kWoodenBox, 1, 4},
      {"Lantern", Item(PieceKind::kLantern), Type::kLantern, 1, 2},
      {"PizzaBox", Item(PieceKind::kPizzaBox), Type::kPizzaBox, 1, 4},
      {"HoneyBottle", Item(PieceKind::kHoneyBottle), Type::kHoneyBottle, 1, 2},
      {"RocketBox", Both(Item(PieceKind::kRocketBox), FarBox), Type::kWoodenBox, 1, 2},
      {"EnergyBallAndBuilding", EnergyBuilding, Type::kEnergyBuilding, 1, 2, kAndMore},

      {"WoodenBox", Block(Kind::kBox, 1, 3), Type::kWoodenBox, 1, 3},
      {"ColorBox", Block(Kind::kBox, 2, 2), Type::kColorBox, 1, 2},
      {"Toaster", Block(Kind::kToaster, 1), Type::kToast, 3, 3},
      {"CookieBox", Block(Kind::kToaster, 2), Type::kCookie, 3, 3},
      {"Stone", Block(Kind::kStone, 0, 2), Type::kStone, 1, 2},
      {"Ruler", Line(Kind::kRuler, 4, 2, 1, "4"), Type::kRuler, 1, 3},
      {"SteelRuler", Line(Kind::kSteelRuler, 4, 2, 1, "4"), Type::kSteelRuler, 1, 3},
      {"MagicHat", Block(Kind::kMagicHat), Type::kPink, 3, 3, kAndMore},
      {"Cups", Pair(Kind::kCup), Type::kCup, 2, 1, kAndMore},
      {"Ice", Pair(Kind::kIce), Type::kIce, 2, 5},
      {"Missile", Missile, Type::kStone, 1, 1},
      {"CarrotPotAndCarrot", Block(Kind::kCarrotPot), Type::kCarrot, 3, 3, kAndMore},
      {"FlowerBed", Block(Kind::kFlowerBed), Type::kGrassFloor, 3, 3, kAndMore},
      {"CoffeeMachine", Block(Kind::kCoffeeMachine), Type::kCoffee, 2, 2},
      {"BubbleGun", BubbleGun, Type::kBubbleGun, 2, 1},
      {"Macaroon", Macaroon, Type::kMacaroon, 1, 2},
      {"BedCurtain", BedCurtain, Type::kBedCurtain, 1, 2, kAndMore},
      {"MushroomAndItsFloor", Both(Block(Kind::kMushroom), Under(FloorEntry::kMushroom)), Type::kMushroomFloor, 1, 2},
      {"JamBoxAndCarpet", Line(Kind::kJamBox, 2, 0, 1), Type::kCarpet, 7, 3},

      {"BookCabinet", Block(Kind::kBookCabinet), Type::kBook, 10, 11},
      {"Refrigerator", Block(Kind::kRefrigerator), Type::kRefrigeratorCan, 4, 4},
      {"GrassBlock", Block(Kind::kGrassBlock), Type::kGrassBlock, 1, 5},
      {"Trunk", Block(Kind::kTrunk), Type::kTrunk, 1, 5},
      {"Firework", Block(Kind::kFirework), Type::kFireworkCan, 8, 8},
      {"ChickHouse", Block(Kind::kChickHouse), Type::kChickHouse, 1, 5},
      {"Lamp", Block(Kind::kLamp, 1), Type::kLamp, 6, 6},
      {"Basketball", Block(Kind::kBasketball), Type::kBasketball, 6, 7},
      {"PopcornMachineBagAndPiece", Block(Kind::kPopcornMachine), Type::kPopcorn, 4, 4, kAndMore},
      {"Cactus", Block(Kind::kCactus), Type::kCactus, 4, 4},
      {"JellyDuckAndDuck", Block(Kind::kJellyDuck), Type::kDuck, 3, 5, kAndMore},
      {"Alien", Block(Kind::kAlien), Type::kAlien, 1, 4},
      {"FlowerFruit", Block(Kind::kFlowerFruit), Type::kFlowerFruit, 1, 15},

      {"GrassFloor", Under(FloorEntry::kGrass, 2), Type::kGrassFloor, 1, 2},
      {"LFloor", Under(FloorEntry::kLFloor), Type::kLFloor, 1, 2},
      {"Cage", CagedClaw, Type::kClaw, 1, 3},
      {"Jam", Over(CoverEntry::kJam), Type::kJam, 1, 1},
      {"Roof", Over(CoverEntry::kRoof), Type::kRoof, 1, 1},
      {"CurtainWindow", Curtain, Type::kWoodenBox, 1, 1, kAndMore},
  };
}

class MechanicTest : public ReactionTest, public testing::WithParamInterface<Mechanic> {
 protected:
  static std::vector<Cell> CellsWithWork(Type target) {
    return board().CellsWhere([target](Cell cell) {
      const Obstacle* obstacle = board().ObstacleAt(cell);
      const Element* piece = board().PieceAt(cell);
      // An obstacle decides for its whole cell: while it is closing, a floor or a piece in the
      // same cell is not offered either.
      if (obstacle) return !obstacle->m_closing;
      // The colour counts for rows such as MagicHat, whose target is plain pink pieces.
      return board().Floor_Arr[cell] || (piece && (piece->IsItem() || TargetOf(piece->color()) == target));
    });
  }
};

TEST_P(MechanicTest, BlastsMeetItsTargetAndLeaveASoundBoard) {
  const Mechanic& mechanic = GetParam();
  LevelSketch sketch = QuietBoard();
  mechanic.place(sketch);
  // The second target keeps the level from being won.
  Enter(sketch.Target(mechanic.target, mechanic.count).Target(Type::kRed, 999));

  // All blasts but the last, which is none at all for a row with one. The target must still be
  // open then, so a number in the table that is too high fails here just as one that is too low
  // fails further down.
  BlastAndRest(kSpot, mechanic.blasts - 1);
  EXPECT_GT(Left(mechanic.target), 0);
  BlastAndRest(kSpot);
  // The limit of 30 rounds ends the loop when the target cannot be met; the check of Left after it
  // then reports the failure.
  for (int round = 0; mechanic.leaves_work && Left(mechanic.target) > 0 && round < 30; ++round) {
    // Collected anew in each round, because a blast and the falls after it change which cells are
    // worth hitting.
    const std::vector<Cell> work = CellsWithWork(mechanic.target);
    ASSERT_FALSE(work.empty()) << "nothing is left that could meet the target";
    BlastAndRest(work.front());
  }

  EXPECT_EQ(Left(mechanic.target), 0);
  EXPECT_EQ(Shown(), "done");
  EXPECT_EQ(Holes(), std::vector<Cell>{}) << testing::PrintToString(Rows());
  Wait(2);
  // Both roots hold nodes in flight. A child count is never negative, so a sum of 0 means that
  // both are empty.
  EXPECT_EQ(board().m_targetRoot->child_count() + board().m_ActionRoot->child_count(), 0) << "something still flies";
}

TEST_P(MechanicTest, TheBotWinsALevelOfIt) {
  const Mechanic& mechanic = GetParam();
  LevelSketch sketch = LevelSketch::Filled(kSide, kSide);
  mechanic.place(sketch);
  sketch.Creators(
      {{CreatorCode::kRed, 1}, {CreatorCode::kYellow, 1}, {CreatorCode::kBlue, 1}, {CreatorCode::kGreen, 1}});
  // The four colours above would never refill a pink piece, so the level for Pink gets its own
  // set.
  if (mechanic.name == "Pink")
    sketch.Creators({{CreatorCode::kRed, 1}, {CreatorCode::kBlue, 1}, {CreatorCode::kPink, 1}});
  // There is no second target here, so the level is won as soon as this one is met, within 300
  // moves.
  Enter(sketch.Moves(300).Target(mechanic.target, mechanic.count));

  const BotResult result = Bot(driver(), 1).PlayLevel();
  EXPECT_EQ(result.outcome, BotResult::Outcome::kWon) << result.problem << testing::PrintToString(Rows());
}

// Mechanics() is evaluated while tests are registered, before any fixture exists. The table may
// therefore hold values and placers, but must not touch the board.
INSTANTIATE_TEST_SUITE_P(All, MechanicTest, testing::ValuesIn(Mechanics()),
                         [](const auto& info) { return info.param.name; });

TEST(MechanicTable, HasALevelForEveryTargetCode) {
  // Coins count up, and have a test of their own.
  std::set<Type> covered = {Type::kCoin};
  for (const Mechanic& mechanic : Mechanics()) covered.insert(mechanic.target);
  for (int code = 1; code <= static_cast<int>(Type::kBedCurtain); ++code) {
    // Works both ways: a known code without a row fails, and so does a row whose code is not
    // known. The loop ends at kBedCurtain, so a code added after it also needs a new bound.
    EXPECT_EQ(covered.contains(static_cast<Type>(code)), IsKnownTarget(static_cast<Type>(code))) << code;
  }
}

using CoinLevelTest = ReactionTest;

TEST_F(CoinLevelTest, CountsUpAndIsWonWhenTheMovesAreUsed) {
  LevelSketch sketch = QuietBoard();
  for (const Cell cell : {kSpot, kSpot.right()}) sketch.Item(PieceKind::kPlain, cell, 7, 1);
  // The coin target starts at 0 and counts up, so having nothing left to collect must not win the
  // level.
  Enter(sketch.Moves(1).Target(Type::kCoin, 0));
  Blast(kSpot);
  BlastAndRest(kSpot.right());
  EXPECT_EQ(Shown(), "2");
  EXPECT_FALSE(board().m_isWin);
  // The blasts cost no move. The bot plays the single one there is, and using it up is what wins.
  EXPECT_EQ(Bot(driver(), 1).PlayLevel().outcome, BotResult::Outcome::kWon);
}

}  // namespace
}  // namespace orvane
