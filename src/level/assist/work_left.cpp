// How much work the things on the board stand for, counted roughly in matches.

#include <algorithm>

#include "board/layers/cage.h"
#include "board/layers/curtain_window.h"
#include "board/layers/floor.h"
#include "board/obstacles/missile_obs.h"
#include "board/pieces/element.h"
#include "board/rules/algorithm_down.h"
#include "engine/core/log.h"
#include "level/algorithm_dda.h"
#include "level/assist/share.h"

namespace orvane {
namespace {

// Each cell of the obstacle's block adds this.
float BigObstacleWork(const Obstacle& obstacle) {
  // Converted once so that the divisions below keep their fractions: a kRefrigerator at level 3
  // weighs 1.5 in each cell, where whole numbers would give 1.
  const auto level = static_cast<float>(obstacle.m_level);
  switch (obstacle.m_kind) {
    case ObstacleKind::kRefrigerator:
      return level / 2;
    case ObstacleKind::kGrassBlock:
      return level / 4 + 8;
    case ObstacleKind::kTrunk:
      return 3 * level / 4;
    case ObstacleKind::kFirework:
      // Negative below level 10: at level 4 a cell gets 2 - 5 = -3, which WeighCell sets off
      // against the cell's layers and piece.
      return level / 2 - 5;
    case ObstacleKind::kBasketball:
      // Level 7 stands apart: the general rule would give 1.75 here, not 2.25.
      return obstacle.m_level == 7 ? 2.25f : level / 4;
    case ObstacleKind::kPopcornMachine:
      return level / 4 + 3;
    case ObstacleKind::kJellyDuck:
      return (level + 6) / 4;
    case ObstacleKind::kFlowerFruit:
      // The slope halves from level 5 on: level 4 gives 1, level 5 gives 1.625 and level 8 gives
      // 2.
      return level < 5 ? level / 4 : level / 8 + 1;
    case ObstacleKind::kEnergyBuilding:
      return level / 6 - 5;
    default:
      return level / 4;
  }
}

}  // namespace

// Here the level stays an int, so sums are made in whole numbers and become float on return. Cases
// that go through ShareOrZero pass an amount first and the number of sharers second.
float AlgorithmDda::SmallObstacleWork(const Obstacle& obstacle) const {
  const GameControl& state = board();
  const int level = obstacle.m_level;
  switch (obstacle.m_kind) {
    case ObstacleKind::kBox:
      return obstacle.m_type > 0 ? 2 * level : level;
    case ObstacleKind::kToaster: {
      const bool toaster = obstacle.type_as<ToasterType>() == ToasterType::kToaster;
      // What the target still lacks is a figure for the whole board, so each toaster cell takes a
      // share of it. Both types share by the same toasterCount.
      return ShareOrZero(state.RemainingOf(toaster ? TargetType::kToast : TargetType::kCookie), toasterCount);
    }
    case ObstacleKind::kStone:
    case ObstacleKind::kBubbleGun:
      return 3 * level;
    case ObstacleKind::kRuler:
      return ShareOrZero(level - 1, level);
    case ObstacleKind::kSteelRuler:
      return ShareOrZero(3 * (level - 1), level);
    case ObstacleKind::kMagicHat:
      // The hat, the pot and the flower bed below all use magicCount as their sharers; they differ
      // in which counters give the rest of the jump, and the last two count each missing jump
      // twice.
      return ShareOrZero(state.m_jumpTargetNum - state.m_jumpElementNum, magicCount);
    case ObstacleKind::kCarrotPot:
      return ShareOrZero(2 * (state.m_jumpTargetNum35 - state.m_jumpElementNum35), magicCount);
    case ObstacleKind::kFlowerBed:
      return ShareOrZero(2 * (state.m_jumpTargetNum7 - state.m_jumpGrassNum7), magicCount);
    case ObstacleKind::kIce:
      // The ice's level is spread over the cells whose ground carries the same type: level 6 over
      // 12 such cells is 0.5. The count walks the whole board again for each ice cell weighed.
      return ShareOrZero(level, GetIcetorpedoCountBy(obstacle.m_type));
    case ObstacleKind::kMissile:
      // Lowers the cell's sum; what the missiles still want is counted apart, in GetMissileNum.
      return -5;
    case ObstacleKind::kPopcornBag:
      return level / 2;  // In whole numbers.
    default:
      return level;
  }
}

float AlgorithmDda::PieceWork(const Element& piece) const {
  const int level = piece.m_level;
  switch (piece.m_kind) {
    case PieceKind::kSpecial:
      return 0;
    case PieceKind::kPlain:
      // A plain piece counts for nothing unless it is pink and the level asks for pink.
      return piece.color() == PieceColor::kPink && board().HasTarget(TargetType::kPink) ? 1 : 0;
    case PieceKind::kTrinket:
      return piece.m_type >= 2 && piece.m_type <= 6 ? 2 : 1;  // A tea cup waits for its own colour.
    case PieceKind::kTraveller:
      // The result is already a sum of shares by reach, which is why WeighCell returns before its
      // own division for this kind.
      return GetColWeight(piece.cell());
    case PieceKind::kBear:
      return 3 * level;
    case PieceKind::kFlowerPot:
    case PieceKind::kHoneyBottle:
      return level + 9;
    case PieceKind::kRock:
      return level == 2 ? 4 : 1;
    case PieceKind::kOven:
      return 2;
    case PieceKind::kPropsBag:
      return level == 2 ? 3 : 1;
    default:
      return level;
  }
}

// Layers add up independently: a floor at level 2, a cage at level 1 and a roof give 2 + 3 + 3 =
// 8.
float AlgorithmDda::LayerWork(Cell cell) const {
  const GameControl& state = board();
  int work = 0;
  if (state.Floor_Arr[cell]) work += state.Floor_Arr[cell]->m_level;
  if (state.Cage_Arr[cell]) work += 3 * state.Cage_Arr[cell]->m_level;
  if (state.Roof_Arr[cell]) work += 3;
  if (state.JamBg_Arr[cell]) ++work;
  // In a grass level it is the lack of grass that is work, so a playable cell loses this point
  // once it is covered.
  if (state.hasGrassGround && state.IsPlayable(cell) && !state.GrassBg_Arr[cell]) ++work;
  return work;
}

// Adds up layers, obstacle and piece, then divides by the cell's entry in Connect_Arr, its reach:
// work 6 at reach 3 weighs 2. Connect_Arr must be filled beforehand, and this method may raise an
// entry, so it is not const.
float AlgorithmDda::WeighCell(Cell cell) {
  const GameControl& state = board();
  const Obstacle* obstacle = state.ObstacleAt(cell);
  // An obstacle that is closing counts as gone, both for its work here and for the chick house
  // share at the end.
  if (obstacle && obstacle->m_closing) obstacle = nullptr;
  const Element* piece = state.PieceAt(cell);

  float work = LayerWork(cell);
  if (obstacle) work += obstacle->m_bigObj ? BigObstacleWork(*obstacle) : SmallObstacleWork(*obstacle);
  if (piece) work += PieceWork(*piece);
  // Leaves before Connect_Arr is touched. A negative sum is not stopped here and goes on to the
  // division.
  if (work == 0) return 0;

  // A reach of 0 would make the division below run to infinity. The raised value is stored, so
  // later walks by GetColWeight read it too.
  Connect_Arr[cell] = std::max(Connect_Arr[cell], 1);
  // A traveller's way down is weighed by the reach of its cells already.
  if (piece && piece->m_kind == PieceKind::kTraveller) return work;
  work /= Connect_Arr[cell];
  // Each of a chick house's four cells takes its share of the three chicks' way down the middle of the board.
  if (obstacle && obstacle->m_kind == ObstacleKind::kChickHouse) {
    // Added after the division, because GetColWeight has already divided by reach. The walk starts
    // from the top cell of column Row_InMap / 2, so with Row_InMap at 9 it goes down column 4.
    work += 0.75f * GetColWeight({state.Row_InMap / 2, state.Col_InMap - 1});
  }
  return work;
}

// What has no cell of its own: items that the refill has yet to bring, and what curtains and missiles still want.
float AlgorithmDda::WorkStillToCome() const {
  // Work for a target's items that are not on the board yet. With 5 ring boxes wanted and 2
  // present, 3 are missing at 3 hits each, which makes 9. A surplus gives 0, so it can't offset
  // the other target.
  const auto missing = [this](TargetType target, ItemForm form, int hits) {
    const int count = board().RemainingOf(target) - AlgorithmDown::Instance().GetElementCountByBroad(form);
    if (count <= 0) return 0;
    LogInfo(" averageConnect {}", averageConnect);
    return count * hits;
  };
  const int items =
      missing(TargetType::kClaw, ItemForm::kClaw, 1) + missing(TargetType::kRingBox, ItemForm::kRingBox, 3);
  return ShareOrZero(items + GetWindowNum() + GetMissileNum(), averageConnect);
}

// Sums one share for each cell under the given one, whose own reach is left out. Reaches of 2, 4
// and 4 on the way down give 0.5 + 0.25 + 0.25 = 1. From the bottom row, c = 0, the loop doesn't
// run and the result is 0.
float AlgorithmDda::GetColWeight(Cell cell) const {
  float way = 0;
  for (Cell step = cell.below(); step.c >= 0; step = step.below()) {
    way += ShareOrZero(1, Connect_Arr[step]);
    // Tested after the sum, so the end cell itself still counts.
    if (board().NutEnd_Arr[step]) break;
  }
  return way;
}

int AlgorithmDda::GetIcetorpedoCountBy(int type) const {
  return std::ranges::count_if(board().cells(), [&](Cell cell) { return board().m_iceGrouds[cell] == type; });
}

int AlgorithmDda::GetWindowNum() const {
  int wanted = 0;
  for (const auto& [number, window] : board().m_windowList) {
    // Empty handles and closed windows are passed over, and a count below 0 is taken as 0 so that
    // it can't eat into another window's need.
    if (window && !window->m_closed) wanted += std::max(window->m_curNum, 0);
  }
  return wanted;
}

int AlgorithmDda::GetMissileNum() const {
  int wanted = 0;
  for (const Handle<MissileObs>& missile : board().m_missileList) {
    if (missile) wanted += std::max(missile->m_curNum, 0);
  }
  return wanted;
}

}  // namespace orvane
