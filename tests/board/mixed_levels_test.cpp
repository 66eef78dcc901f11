// Mechanics that meet: the bot plays boards with a random mix of them, and checks the board after every move.

#include "dev/bot/bot.h"
#include "engine/core/random.h"
#include "tests/support/reaction_test.h"

namespace orvane {
namespace {

using Kind = ObstacleKind;
using Type = TargetType;

// Cuts a board into plots of three by three cells, and gives each of the lower ones something at random.
class MixedLevel {
 public:
  explicit MixedLevel(int seed) : random_(seed) {
    // r counts columns to the right and c counts rows upwards, so the plots fill rows 0 to 5. Plot
    // {1, 1} gives the corner {3, 5}, its top left cell, and Furnish works right and down from
    // there. The steps share one random stream: a draw added here changes what the later ones give
    // for a seed.
    for (const Cell plot : CellRange({}, 3, 2)) Furnish(plot * 3 + Cell{0, 2});
    for (int layer = 0; layer < 8; ++layer) AddLayer({layer, random_.Int(0, 9)});
    for (int special = 0; special < 4; ++special) sketch_.Put({special * 2 + 1, 8}, "-|TCF"[random_.Int(0, 5)]);
    for (int r = 0; r < 9; ++r) sketch_.Exit({r, 0});
    sketch_.Creators(
        {{CreatorCode::kRed, 1}, {CreatorCode::kYellow, 1}, {CreatorCode::kBlue, 1}, {CreatorCode::kGreen, 1}});
    sketch_.Moves(25).Target(Type::kPink, 30).Target(Type::kCarrot, 30).Target(Type::kGrassFloor, 30);
    // So many reds are hardly reached in 25 moves, so a game normally runs on until its moves are
    // spent instead of ending early in a win.
    sketch_.Target(Type::kRed, 999);
  }

  const LevelSketch& sketch() const { return sketch_; }

 private:
  void Furnish(Cell corner) {
    switch (random_.Int(0, 10)) {
      case 0:
        // A missile takes a second cell above, below, left or right of its own. From the middle of
        // the plot each of these stays inside it.
        return AddMissile(corner + Cell{1, -1});
      case 1:
        // The number must be new for each curtain, since a second text with the same number is
        // dropped. Six plots at most keep it within the limit of nine.
        sketch_.Curtain(corner, {2, 2}, "BLUE", 6, ++curtains_);
        return;
      case 2:
        sketch_.Obstacle(random_.Chance(0.5f) ? Kind::kRuler : Kind::kSteelRuler, corner, 2, 1, "3");
        sketch_.Obstacle(Kind::kJamBox, corner.below(), 0, random_.Int(1, 3));
        return;
      case 3:
        sketch_.Cover(CoverEntry::kBedCurtain, corner, 1);
        sketch_.Obstacle(Kind::kMacaroon, corner.right(), 1, 1).TrackArrow(corner.right(), TrackDirection::kRight);
        sketch_.Obstacle(Kind::kMacaroon, corner + Cell{2, 0}, 1, 1)
            .TrackArrow(corner + Cell{2, 0}, TrackDirection::kLeft);
        return;
      case 4:
      case 5:
      case 6:
        sketch_.Obstacle(static_cast<Kind>(kFirstBigObstacle + random_.Int(0, 14)), corner, 1, 0, "1");
        return;
      default:
        for (const Cell cell : {corner, corner + Cell{1, -1}, corner + Cell{2, 0}, corner + Cell{2, -2}})
          AddSingle(cell);
    }
  }

  void AddMissile(Cell cell) { sketch_.Obstacle(Kind::kMissile, cell, random_.Int(1, 5), random_.Int(1, 5), "4"); }

  void AddSingle(Cell cell) {
    constexpr Kind kSingles[] = {Kind::kBox,   Kind::kToaster,   Kind::kMagicHat,  Kind::kCup,      Kind::kIce,
                                 Kind::kStone, Kind::kCarrotPot, Kind::kFlowerBed, Kind::kMushroom, Kind::kEnergyBall};
    if (random_.Chance(0.5f)) {
      sketch_.Obstacle(random_.Pick(kSingles), cell, 1, 1);
    } else {
      sketch_.Item(static_cast<PieceKind>(random_.Int(1, 14)), cell, random_.Int(1, 3), 1);
    }
  }

  void AddLayer(Cell cell) {
    const int layer = random_.Int(0, 7);
    // The cast needs the first four FloorEntry values to be floors that can be laid without
    // further settings.
    if (layer < 4) sketch_.Floor(static_cast<FloorEntry>(layer), cell);
    if (layer == 4) sketch_.Cage(cell);
    if (layer > 4) sketch_.Cover(layer == 5 ? CoverEntry::kJam : CoverEntry::kRoof, cell);
  }

  Random random_;
  LevelSketch sketch_ = LevelSketch::Filled(9, 9);
  int curtains_ = 0;
};

using MixedLevelsTest = ReactionTest;

TEST_F(MixedLevelsTest, NeverStallOrLeaveAnUnsoundBoard) {
  for (int seed = 0; seed < 20; ++seed) {
    Enter(MixedLevel(seed).sketch());
    const BotResult result = Bot(driver(), seed).PlayLevel();
    // Winning and losing are both fine; a level fails here when the bot can't go on.
    EXPECT_NE(result.outcome, BotResult::Outcome::kStalled) << "level " << seed << ": " << result.problem;
    Wait(1.5);
    EXPECT_EQ(board().m_targetCounts2, board().m_targetCounts) << "level " << seed;
    EXPECT_TRUE(board().CellsWhere([](Cell cell) { return board().Jump_Arr[cell] != Reservation::kFree; }).empty());
    for (const Cell hole : Holes()) {
      const Element* above = board().PieceAt(hole.above());
      // A hole may stay under another hole, an obstacle or a locked piece. In the top row, or
      // under a piece that is free to fall, it should have been filled.
      EXPECT_FALSE(hole.c == 8 || (above && !board().IsLocked(hole.above())))
          << "level " << seed << ": nothing falls into " << testing::PrintToString(hole)
          << testing::PrintToString(Rows());
    }
  }
}

}  // namespace
}  // namespace orvane
