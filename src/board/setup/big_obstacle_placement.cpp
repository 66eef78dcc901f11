/*
 * Places the obstacles that cover a block of cells, one for each usable entry of the level file.
 * The entry's kind selects both the class and the block size. OccupyBlock claims the cells through
 * the EntryPlacer, and the object is initialised only if that succeeds. A null result means that
 * the placer has already reported the entry, so the functions here just stop.
 */
#include "board/game_control.h"
#include "board/model/level_text.h"
#include "board/obstacles/big/alien_obs.h"
#include "board/obstacles/big/cabinets.h"
#include "board/obstacles/big/color_keyed.h"
#include "board/obstacles/big/plants.h"
#include "board/obstacles/big/staged_obstacles.h"
#include "board/setup/entry_placer.h"
#include "board/setup/object_placement.h"

namespace orvane {
namespace {

constexpr std::string_view kDefaultColors = "1234";
constexpr int kChicksPerHouse = 3;

// The file counts big obstacles from 0, while the enum places them from kFirstBigObstacle on: kind
// 3 is kFirstBigObstacle + 3.
ObstacleKind KindOf(const ObjElement& entry) { return static_cast<ObstacleKind>(kFirstBigObstacle + entry.kind); }

// The block size comes from the entry's kind and not from T, so the switch below must pair each
// kind with its own class.
template <class T>
T* OccupyBlock(const EntryPlacer& at) {
  const ObstacleKind kind = KindOf(at.entry);
  const BlockSize block = BlockOf(kind);
  const NodeRef layer = kind == ObstacleKind::kFlowerFruit ? at.board.m_elementRoot : at.board.m_obstacleRoot;
  return at.Occupy<T>(layer, CellRange::Footprint(at.cell, block.columns, block.rows));
}

/// `args` follow the cell in its Init.
template <class T, class... Args>
void Place(const EntryPlacer& at, const Args&... args) {
  if (T* obstacle = OccupyBlock<T>(at)) obstacle->Init(at.cell, args...);
}

// The text "312" gives the colours 3, 1 and 2 in that order. A digit that names no colour is
// reported and replaced by one of the level's colours, so the list keeps its length. The caller
// decides whether the text is usable; otherwise the default digits are read.
std::vector<PieceColor> ColorsOf(const EntryPlacer& at, bool text_is_usable) {
  std::vector<PieceColor> colors;
  for (char digit : text_is_usable ? at.entry.specified : kDefaultColors) colors.push_back(at.ColorOrAny(digit - '0'));
  return colors;
}

void PlaceChickHouse(const EntryPlacer& at) {
  auto* house = OccupyBlock<ChickHouseObs>(at);
  if (!house) return;
  house->Init(at.cell);
  // InitTarget has set this count from the level's targets before any object is placed. With a
  // target of 9, two houses leave 3. A house that found no room must not lower it, hence the early
  // return.
  at.board.m_remainNutNums -= kChicksPerHouse;
}

void PlaceLamp(const EntryPlacer& at) {
  auto* lamp = OccupyBlock<LampObs>(at);
  if (!lamp) return;
  lamp->SetSpecified(ColorsOf(at, !at.entry.specified.empty()));
  lamp->Init(at.cell, at.ColorOrAny(at.entry.type));
}

void PlaceEnergyBuilding(const EntryPlacer& at) {
  // A text that is no number counts as 0 and fails the same check, before any cell is taken.
  const int charges = ParseEntryNumber(at.entry.specified).value_or(0);
  if (at.Require(charges > 0, "it needs a number of charges")) Place<EnergyBuilding>(at, charges);
}

void PlaceBigObstacle(const EntryPlacer& at) {
  if (at.entry.kind < 0 || at.entry.kind >= kFirstBigObstacle) return;
  switch (KindOf(at.entry)) {
    case ObstacleKind::kBookCabinet:
      return Place<BookCabinetObs>(at);
    case ObstacleKind::kRefrigerator:
      // The text counts only when it has exactly one digit per can. Any other length falls back to
      // the default colours, without a report.
      return Place<RefrigeratorObs>(at, ColorsOf(at, at.entry.specified.size() == RefrigeratorObs::kCanCount));
    case ObstacleKind::kGrassBlock:
      return Place<GrassObs>(at);
    case ObstacleKind::kTrunk:
      return Place<TrunkObs>(at);
    case ObstacleKind::kFirework:
      return Place<FireworkObs>(at);
    case ObstacleKind::kChickHouse:
      return PlaceChickHouse(at);
    case ObstacleKind::kLamp:
      return PlaceLamp(at);
    case ObstacleKind::kBasketball:
      return Place<BasketBallObs>(at);
    case ObstacleKind::kPopcornMachine:
      return Place<PopcornMachine>(at);
    case ObstacleKind::kCactus:
      return Place<CactusObs>(at);
    case ObstacleKind::kJellyDuck:
      return Place<JellyDuck>(at);
    case ObstacleKind::kAlien:
      return Place<AlienObs>(at, at.entry.type);
    case ObstacleKind::kFlowerFruit:
      return Place<FlowerFruitObs>(at);
    case ObstacleKind::kEnergyBuilding:
      return PlaceEnergyBuilding(at);
    default:
      return;
  }
}

}  // namespace

void PlaceBigObstacles(GameControl& board, const std::vector<ObjElement>& objBigObstacles) {
  EntryPlacer::PlaceAll(board, "objBigObstacles", objBigObstacles, PlaceBigObstacle);
}

}  // namespace orvane
