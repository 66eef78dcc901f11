/*
 * Puts a number on what a hit does to a cell, from the pieces, obstacles, floors and covers that
 * lie there and from what the level still asks for. The constructor strikes each cell once in
 * thought and keeps the results, so Blast and best_blast are lookups, while Matched, Beside and
 * Carpet read the board when called. The stored part goes stale once the board changes, so a fresh
 * HitWorth is needed for each decision. Strike and Beside look at covers first, because a cover
 * takes the hit in place of what is under it.
 */
#include "dev/bot/hit_worth.h"

#include <algorithm>

#include "board/layers/curtain_window.h"
#include "board/layers/floor.h"
#include "board/obstacles/missile_obs.h"
#include "board/pieces/element.h"

namespace orvane {
namespace {

constexpr float kAnyPiece = 0.1f;
constexpr float kWantedPiece = 1;
// OfColor gives a piece with one wish 0.1 + 1 = 1.1, so 1.2 puts an obstacle that no target asks
// for just ahead of it.
constexpr float kInTheWay = 1.2f;
constexpr float kWantedObject = 3;
constexpr float kUnderTraveller = 2.5f;
constexpr float kChainedSpecial = 3;

TargetType TargetOfObstacle(const Obstacle& obstacle) {
  using enum ObstacleKind;
  switch (obstacle.m_kind) {
    case kBox:
      return obstacle.m_type == 0 ? TargetType::kWoodenBox : TargetType::kColorBox;
    case kToaster:
      return obstacle.type_as<ToasterType>() == ToasterType::kToaster ? TargetType::kToast : TargetType::kCookie;
    case kStone:
      return TargetType::kStone;
    case kRuler:
      return TargetType::kRuler;
    case kCup:
      return TargetType::kCup;
    case kIce:
      return TargetType::kIce;
    case kSteelRuler:
      return TargetType::kSteelRuler;
    case kCoffeeMachine:
      return TargetType::kCoffee;
    case kBubbleGun:
      return TargetType::kBubbleGun;
    case kMacaroon:
      return TargetType::kMacaroon;
    case kBubble:
      return TargetType::kBedCurtain;
    case kMushroom:
      return TargetType::kMushroomFloor;
    case kJamBox:
      return TargetType::kCarpet;
    case kBookCabinet:
      return TargetType::kBook;
    case kRefrigerator:
      return TargetType::kRefrigeratorCan;
    case kGrassBlock:
      return TargetType::kGrassBlock;
    case kTrunk:
      return TargetType::kTrunk;
    case kFirework:
      return TargetType::kFireworkCan;
    case kChickHouse:
      return TargetType::kChickHouse;
    case kLamp:
      return TargetType::kLamp;
    case kBasketball:
      return TargetType::kBasketball;
    case kPopcornBag:
    case kPopcornMachine:
      return TargetType::kPopcorn;
    case kCactus:
      return TargetType::kCactus;
    case kJellyDuck:
      return TargetType::kDuck;
    case kAlien:
      return TargetType::kAlien;
    case kFlowerFruit:
      return TargetType::kFlowerFruit;
    case kEnergyBuilding:
      return TargetType::kEnergyBuilding;
    default:
      return TargetType::kNone;
  }
}

TargetType TargetOfItem(ItemForm form) {
  using enum ItemForm;
  switch (form) {
    case kClaw:
      return TargetType::kClaw;
    case kTeaCup:
      return TargetType::kTeaCup;
    case kPopcorn:
      return TargetType::kPopcorn;
    case kVase:
      return TargetType::kVase;
    case kCarrot:
      return TargetType::kCarrot;
    case kDuck:
      return TargetType::kDuck;
    case kBear:
      return TargetType::kBear;
    case kRingBox:
      return TargetType::kRingBox;
    case kFlowerPot:
      return TargetType::kFlowerPot;
    case kRock:
      return TargetType::kRock;
    case kOven:
      return TargetType::kOven;
    case kLantern:
      return TargetType::kLantern;
    case kPizzaBox:
      return TargetType::kPizzaBox;
    case kHoneyBottle:
      return TargetType::kHoneyBottle;
    default:
      // OfItem reads kNone as wanted and gives kWantedObject without asking for a remaining count.
      return TargetType::kNone;  // Wanted whatever the targets are: for itself, a curtain or a building.
  }
}

TargetType TargetOfFloor(FloorType type) {
  if (type == FloorType::kGrass) return TargetType::kGrassFloor;
  if (type == FloorType::kPinkGrass) return TargetType::kPinkGrass;
  return type == FloorType::kLFloor ? TargetType::kLFloor : TargetType::kMushroomFloor;
}

// PieceColor::kNone stands for a strike, and a real colour for a match in the next cell. Cups and
// ice count as hit without being asked, a bubble gun counts at its head alone, and the remaining
// kinds answer through MatchObs.
bool TakesHit(Obstacle& obstacle, PieceColor color) {
  if (obstacle.m_closing || obstacle.m_kind == ObstacleKind::kMissile) return false;
  if (obstacle.m_kind == ObstacleKind::kBubbleGun) return obstacle.type_as<TrackPart>() == TrackPart::kHead;
  if (obstacle.m_kind == ObstacleKind::kCup || obstacle.m_kind == ObstacleKind::kIce) return true;
  return obstacle.MatchObs(color, kNoWave);
}

bool TakesHit(Element& item, PieceColor color) {
  switch (item.m_kind) {
    case PieceKind::kTraveller:
      return false;
    case PieceKind::kBear:
      // A bear gives way to a strike, which comes as kNone, and not to a match beside it.
      return color == PieceColor::kNone;
    case PieceKind::kTrinket:
    case PieceKind::kRock:
    case PieceKind::kOven:
      return item.MatchObs(color);
    default:
      return true;
  }
}

}  // namespace

HitWorth::HitWorth(const GameControl& board) : board_(board), blasts_(board.Row_InMap, board.Col_InMap) {
  for (const Cell cell : board.cells()) {
    // Strike reads the board and never blasts_, so the order in which the cells are filled does
    // not matter.
    blasts_[cell] = Strike(cell);
    best_blast_ = std::max(best_blast_, blasts_[cell]);
  }
}

// The first layer that applies decides the worth: curtain, jam, roof, cage, then obstacle or item,
// and last the floor with its piece. Moving a test would credit the hit to something that a cover
// still shields.
float HitWorth::Strike(Cell cell) const {
  if (board_.IsCurtained(cell)) return 0;
  if (board_.JamBg_Arr[cell]) return ForTarget(TargetType::kJam);
  if (board_.Roof_Arr[cell]) return ForTarget(TargetType::kRoof);
  if (board_.Cage_Arr[cell]) return kInTheWay + OfClearing(cell);
  Element* piece = board_.PieceAt(cell);
  // Beside repeats the curtain, jam and cage tests, which have already been passed here except for
  // cells off the playable area, where it gives 0.
  if (board_.Obstacle_Arr[cell] || (piece && piece->IsItem())) return Beside(cell, PieceColor::kNone);
  const float floor = OfFloor(cell, PieceColor::kNone);
  if (!piece) return floor;
  // An armed special is worth the flat kChainedSpecial for being set off, whatever it would reach;
  // its own blast is not followed.
  return floor + OfClearing(cell) + (piece->IsArmed() ? kChainedSpecial : OfColor(piece->color()));
}

float HitWorth::Matched(Cell cell, PieceColor color) const {
  // A cage takes the hit that would have gone to the floor, so the cell earns one or the other and
  // never both.
  return OfColor(color) + OfClearing(cell) + (board_.Cage_Arr[cell] ? kInTheWay : OfFloor(cell, color));
}

float HitWorth::Beside(Cell cell, PieceColor color) const {
  // CheckAvail has to come first, since callers pass neighbours that may lie outside the grids
  // indexed after it.
  if (!board_.CheckAvail(cell) || board_.IsCurtained(cell) || board_.Cage_Arr[cell]) return 0;
  if (board_.JamBg_Arr[cell]) return ForTarget(TargetType::kJam);
  if (Obstacle* obstacle = board_.ObstacleAt(cell)) {
    return TakesHit(*obstacle, color) ? OfObstacle(*obstacle) + OfClearing(cell) : 0;
  }
  Element* piece = board_.PieceAt(cell);
  // Ordinary pieces beside a match are worth 0; of the pieces only items feel it.
  return piece && piece->IsItem() && TakesHit(*piece, color) ? OfItem(*piece) : 0;
}

float HitWorth::Carpet(Cell cell) const {
  // IsPlayable guards the two grid reads after it, so a cell beyond the edge ends as not bare and
  // gives 0.
  const bool bare = board_.IsPlayable(cell) && !board_.GrassBg_Arr[cell] && !board_.Obstacle_Arr[cell];
  return bare && board_.RemainingOf(TargetType::kCarpet) > 0 ? kWantedObject : 0;
}

float HitWorth::OfColor(PieceColor color) const {
  const auto curtain_wants = [&](const auto& numbered) {
    const Handle<CurtainWindow>& window = numbered.second;
    return window && window->m_curNum > 0 && window->m_targetType == TargetOf(color);
  };
  const auto missile_wants = [&](const Handle<MissileObs>& missile) {
    return missile && missile->m_curNum > 0 && missile->type_as<PieceColor>() == color;
  };
  // The level's targets, the curtain windows and the missiles add at most one wish apiece, however
  // many windows or missiles want the colour. A red piece wanted by the targets and by two windows
  // comes to 0.1 + 2 * 1 = 2.1.
  const int wishes = (board_.RemainingOf(TargetOf(color)) > 0) +
                     std::ranges::any_of(board_.m_windowList, curtain_wants) +
                     std::ranges::any_of(board_.m_missileList, missile_wants);
  return kAnyPiece + wishes * kWantedPiece;
}

float HitWorth::OfObstacle(const Obstacle& obstacle) const {
  // A hit pays only while three more objects still fit under the target number: with 6 wanted, 3
  // thrown gives 3 + 3 <= 6 and is worth 3, while 4 thrown gives 7 and is worth 0.
  const auto while_in_budget = [](int thrown, int wanted) { return thrown + 3 <= wanted ? kWantedObject : 0; };
  switch (obstacle.m_kind) {
    case ObstacleKind::kMagicHat:
      return while_in_budget(board_.m_jumpElementNum, board_.m_jumpTargetNum);
    case ObstacleKind::kCarrotPot:
      return while_in_budget(board_.m_jumpElementNum35, board_.m_jumpTargetNum35);
    case ObstacleKind::kFlowerBed:
      return while_in_budget(board_.m_jumpGrassNum7, board_.m_jumpTargetNum7);
    default:
      return ForTarget(TargetOfObstacle(obstacle));
  }
}

float HitWorth::OfItem(const Element& item) const {
  const TargetType target = TargetOfItem(item.form());
  return target == TargetType::kNone ? kWantedObject : ForTarget(target);
}

float HitWorth::OfFloor(Cell cell, PieceColor color) const {
  const Floor* floor = board_.Floor_Arr[cell].get();
  // An L floor above level 1 yields to a strike (kNone) but not to a match, so a coloured hit on
  // it is worth nothing.
  if (!floor || (floor->m_type == FloorType::kLFloor && floor->m_level > 1 && color != PieceColor::kNone)) return 0;
  // Unlike an obstacle, a floor that no target asks for is worth 0, as it stands in nobody's way.
  return board_.RemainingOf(TargetOfFloor(floor->m_type)) > 0 ? kWantedObject : 0;
}

// Making room in a cell brings a chick or monster above it nearer to its exit.
float HitWorth::OfClearing(Cell cell) const {
  // Climbs from the cell past pieces of other kinds until it meets a traveller. It ends at the
  // first cell whose code is below kGap, and at the top edge, where ValueOr supplies kBlocker.
  for (; board_.ChessBoard_Arr.ValueOr(cell.above(), CellCode::kBlocker) >= CellCode::kGap; cell = cell.above()) {
    const Element* piece = board_.PieceAt(cell.above());
    if (piece && piece->m_kind == PieceKind::kTraveller) return kUnderTraveller;
  }
  return 0;
}

float HitWorth::ForTarget(TargetType type) const { return board_.RemainingOf(type) > 0 ? kWantedObject : kInTheWay; }

}  // namespace orvane
