/*
 * Turns the obstacle entries of a level into objects on the board. PlaceObstacle picks a helper by
 * the entry's kind. Most helpers check the entry's numbers and text first, then take the cells,
 * and initialise the object only if they got one, so a refused entry changes no counter or list.
 * Cups and ice are the exception: the pass just writes their group numbers into two grids, and
 * PlaceTileGroups builds their frames and obstacles from the finished grids.
 */
#include <algorithm>

#include "board/game_control.h"
#include "board/layers/macaroon_bg.h"
#include "board/model/level_text.h"
#include "board/obstacles/missile_obs.h"
#include "board/obstacles/small/boxes.h"
#include "board/obstacles/small/bubble_gun_obs.h"
#include "board/obstacles/small/dispensers.h"
#include "board/obstacles/small/group_members.h"
#include "board/obstacles/small/item_pots.h"
#include "board/obstacles/small/rulers.h"
#include "board/pieces/element.h"
#include "board/setup/entry_placer.h"
#include "board/setup/object_placement.h"
#include "board/setup/tile_groups.h"
#include "level/algorithm_dda.h"

namespace orvane {
namespace {

/// Of directions, headings and the shapes of tracks.
constexpr int kWayCount = 4;
/// The `type` of a box's entry is one more than its colour's number.
constexpr int kWoodenBoxEntry = 1;
/// The `level` of the entry at a ruler's head. The editor also writes one for each of its other cells.
constexpr int kRulerHeadEntry = 1;

/// `length` cells in a line.
CellRange LineOf(Cell first, Cell step, int length) {
  // The step may point towards lower rows or columns, while a range starts at its lowest cell.
  // From row 5 with a step of -1 row and length 3, the last cell is in row 3, so the range starts
  // there and is 3 rows by 1 column.
  const Cell last = first + step * (length - 1);
  return {std::min(first, last), step.r == 0 ? 1 : length, step.c == 0 ? 1 : length};
}

template <class T>
T* OccupyCell(const EntryPlacer& at, NodeRef layer) {
  return at.Occupy<T>(layer, CellRange::Around(at.cell, 0));
}

template <class T>
T* OccupyCell(const EntryPlacer& at) {
  return OccupyCell<T>(at, at.board.m_obstacleRoot);
}

// A type that is neither the head's nor the body's number counts as a corner, so no entry is
// refused for its type here.
TrackPart PartOf(const ObjElement& entry) {
  const auto part = static_cast<TrackPart>(entry.type);
  return part == TrackPart::kHead || part == TrackPart::kBody ? part : TrackPart::kCorner;
}

// Type 1 is the wooden box, and the types above it are coloured ones: type 3 gives the colour with
// code 2. This is why the upper limit for the type is one more than the number of colours.
void PlaceBox(const EntryPlacer& at) {
  if (!at.RequireLevel(WoodObs::kMaxLevel) || !at.RequireType(kWoodenBoxEntry + kPieceColorCount)) return;
  WoodObs* box = OccupyCell<WoodObs>(at);
  if (!box) return;
  if (at.entry.type == kWoodenBoxEntry) return box->Init(at.cell, at.entry.level);
  box->InitColorBox(ColorFromCode(at.entry.type - kWoodenBoxEntry), at.entry.level);
}

void PlaceStone(const EntryPlacer& at) {
  if (!at.RequireLevel(StoneObs::kMaxLevel)) return;
  if (auto* stone = OccupyCell<StoneObs>(at)) stone->Init(at.cell, at.entry.level);
}

// The initialiser comes as a member pointer because the two classes that share this helper name
// theirs differently.
template <class T>
void PlaceToaster(const EntryPlacer& at, void (T::*init)(Cell)) {
  T* toaster = OccupyCell<T>(at);
  if (!toaster) return;
  (toaster->*init)(at.cell);
  // Counted after the object exists, so an entry that got no cell does not raise the number.
  ++AlgorithmDda::Instance().toasterCount;
}

template <class T>
void PlacePot(const EntryPlacer& at, NodeRef layer) {
  T* pot = OccupyCell<T>(at, layer);
  if (!pot) return;
  pot->Init(at.cell);
  ++AlgorithmDda::Instance().magicCount;
}

template <class T>
void PlaceRuler(const EntryPlacer& at, NodeRef layer) {
  // The head test comes first, so the entries for a ruler's other cells end here quietly, before a
  // check could report them.
  if (at.entry.level != kRulerHeadEntry || !at.RequireType(kWayCount)) return;
  // Text that is no number is judged as length 0.
  const int length = ParseEntryNumber(at.entry.specified).value_or(0);
  // The limit ignores the direction: on a board of 9 rows and 7 columns it is 9 for a ruler along
  // a row too.
  const int longest = std::max(at.board.Row_InMap, at.board.Col_InMap);
  if (!at.Require(length >= TapeRuler::kMinLength && length <= longest, "it has no usable length")) return;
  const auto direction = static_cast<RulerDirection>(at.entry.type);
  // The range may start at the ruler's far end, so the head's cell is passed on separately to the
  // ruler itself.
  if (auto* ruler = at.Occupy<T>(layer, LineOf(at.cell, StepOf(direction), length))) {
    ruler->SetRulerLenght(direction, length, at.cell);
  }
}

void PlaceMissile(const EntryPlacer& at) {
  if (!at.RequireType(kPieceColorCount) || !at.RequireLevel(kWayCount)) return;
  // Empty text is a valid count of 0. Text that cannot be read becomes -1, so that the next check
  // can tell the two apart.
  const int count = at.entry.specified.empty() ? 0 : ParseEntryNumber(at.entry.specified).value_or(-1);
  if (!at.Require(count >= 0, "its count is no number")) return;
  const auto direction = static_cast<MissileDirection>(at.entry.level);
  // A missile covers its own cell and the next one in its direction.
  auto* missile = at.Occupy<MissileObs>(at.board.m_elementRoot, LineOf(at.cell, StepOf(direction), 2));
  if (!missile) return;
  const PieceColor color = ColorFromCode(at.entry.type);
  missile->Init(at.cell, color);
  missile->SetDirection(direction, count);
  // Only pink missiles add their count to the jump target, and only once they have their place.
  if (color == PieceColor::kPink) at.board.m_jumpTargetNum += count;
  at.board.m_missileList.push_back(missile);
}

void PlaceGunPart(const EntryPlacer& at) {
  if (!at.RequireLevel(kWayCount)) return;
  if (auto* part = OccupyCell<BubbleGunObs>(at)) part->Init(at.cell, PartOf(at.entry), at.entry.level);
}

void PlaceMacaroon(const EntryPlacer& at) {
  if (!at.RequireLevel(kWayCount)) return;
  auto* macaroon = OccupyCell<MacaroonObs>(at);
  if (!macaroon) return;
  macaroon->Init(at.cell);
  // One entry makes two objects: the obstacle, which learns just its cell, and a floor tile, which
  // gets the track's shape and direction. The tile is kept by cell in a grid of its own.
  MacaroonBg& tile = at.Make<MacaroonBg>(at.board.m_floorRoot);
  tile.Init(PartOf(at.entry), at.entry.level);
  at.board.m_macaroonBgs[at.cell] = tile;
}

void PlaceEnergyBall(const EntryPlacer& at) {
  // The room is checked without Occupy, since the ball is a piece: MakeItemPiece builds it and it
  // is stored in Element_Arr.
  if (!at.RequireRoom(CellRange::Around(at.cell, 0))) return;
  at.board.Element_Arr[at.cell] = MakeItemPiece(at.board.m_obstacleRoot, at.cell, {ItemForm::kEnergyBall});
}

void PlaceJamBox(const EntryPlacer& at) {
  const auto shape = static_cast<JamBoxShape>(at.entry.level);
  if (shape != JamBoxShape::kLying && shape != JamBoxShape::kUpright) return;
  // The second cell follows from the shape: to the right for a lying box, below for an upright
  // one.
  const Cell step = shape == JamBoxShape::kLying ? kStepRight : kStepDown;
  if (auto* box = at.Occupy<GuojiangBox>(at.board.m_elementRoot, LineOf(at.cell, step, 2))) box->Init(at.cell, shape);
}

void PlaceObstacle(const EntryPlacer& at) {
  GameControl& board = at.board;
  switch (static_cast<ObstacleKind>(at.entry.kind)) {
    case ObstacleKind::kBox:
      return PlaceBox(at);
    case ObstacleKind::kToaster:
      // Both share one kind, and the type tells the cookie box from the toaster.
      if (at.entry.type == static_cast<int>(ToasterType::kCookieBox))
        return PlaceToaster(at, &CookieBox::InitCookieBox);
      return PlaceToaster(at, &ToasterObs::Init);
    case ObstacleKind::kStone:
      return PlaceStone(at);
    case ObstacleKind::kRuler:
      return PlaceRuler<RulerObs>(at, board.m_obstacleRoot);
    case ObstacleKind::kMagicHat:
      return PlacePot<MagicBox>(at, board.m_obstacleRoot);
    case ObstacleKind::kCup:
      // Just the group's number is noted here. The frame's picture depends on the neighbouring
      // cells, whose entries may still be to come. A later entry for the same cell replaces the
      // number.
      board.m_cupGrouds[at.cell] = at.entry.type;
      return;
    case ObstacleKind::kIce:
      board.m_iceGrouds[at.cell] = at.entry.type;
      return;
    case ObstacleKind::kMissile:
      return PlaceMissile(at);
    case ObstacleKind::kSteelRuler:
      return PlaceRuler<SteelRulerObs>(at, board.m_elementRoot);
    case ObstacleKind::kCarrotPot:
      return PlacePot<CarrotPot>(at, board.m_elementRoot);
    case ObstacleKind::kFlowerBed:
      return PlacePot<FlowerBed>(at, board.m_obstacleRoot);
    case ObstacleKind::kCoffeeMachine:
      if (auto* machine = OccupyCell<CoffeeMachine>(at)) machine->Init(at.cell);
      return;
    case ObstacleKind::kBubbleGun:
      return PlaceGunPart(at);
    case ObstacleKind::kMacaroon:
      return PlaceMacaroon(at);
    case ObstacleKind::kEnergyBall:
      return PlaceEnergyBall(at);
    case ObstacleKind::kMushroom:
      // A mushroom is a WoodObs with another initialiser, and its entry's level and type are not
      // used.
      if (auto* mushroom = OccupyCell<WoodObs>(at)) mushroom->InitMogu(at.cell);
      return;
    case ObstacleKind::kJamBox:
      return PlaceJamBox(at);
    default:
      return;
  }
}

}  // namespace

void PlaceObstacles(GameControl& board, const std::vector<ObjElement>& objObstacles) {
  EntryPlacer::PlaceAll(board, "objObstacles", objObstacles, PlaceObstacle);
  // Has to follow the whole pass: it compares each group cell with its neighbours and drops those
  // cells that another object has taken.
  PlaceTileGroups(board);
}

}  // namespace orvane
