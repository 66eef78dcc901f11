/*
 * Chooses the cell that a propeller flies to. InitFlyTarget stores in FlyTarge_Arr how many hits
 * each cell can still use. SearchTarget gathers candidates for every unmet target, picks one at
 * random and takes one hit off its count. WantsStrike reads those counts, so later propellers pass
 * over uncaged cells that earlier ones have already used up.
 */
#include "board/layers/floor.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_special.h"
#include "board/rules/algorithm_down.h"
#include "engine/core/random.h"

namespace orvane {
namespace {

bool IsTraveller(const Element* piece) { return piece && piece->m_kind == PieceKind::kTraveller; }

/// A bubble gun's body or corner, which takes no hits.
bool IsGunPipe(const Obstacle* obstacle) {
  return obstacle && obstacle->m_kind == ObstacleKind::kBubbleGun && obstacle->type_as<TrackPart>() > TrackPart::kHead;
}

// Adds up everything in the cell that wears down. An item of level 2 in a cage, with a jam value
// of 1 and a floor of level 1, needs 2 + 1 + 1 + 1 = 5 hits.
int HitsNeeded(const GameControl& board, Cell cell) {
  if (board.IsCurtained(cell)) return 0;
  const Element* piece = board.PieceAt(cell);
  const Obstacle* obstacle = board.ObstacleAt(cell);
  const Floor* floor = board.Floor_Arr[cell].get();

  const int item_hits = piece && piece->IsItem() ? piece->m_level : 0;
  // Under a closing obstacle only the item's own hits count, without covers or floor.
  if (obstacle && obstacle->m_closing) return item_hits;
  const int covers = (board.Cage_Arr[cell] ? 1 : 0) + board.JamBg_Arr[cell] + board.Roof_Arr[cell];
  return item_hits + covers + (obstacle ? obstacle->m_level : 0) + (floor ? floor->m_level : 0);
}

/// Whether one more strike would wear down a layer, obstacle or item in this cell.
bool WantsStrike(const GameControl& board, Cell cell) {
  if (board.IsCurtained(cell) || board.ChessBoard_Arr[cell] < CellCode::kPlayable) return false;
  // Tested before the hit count, so a caged cell stays wanted even when its count is used up.
  if (board.Cage_Arr[cell]) return true;
  // The count can fall below zero, since the other searches may pick a cell that needs no hits.
  // Hence the comparison with 1 instead of a test for zero.
  if (board.FlyTarge_Arr[cell] < 1) return false;
  if (board.JamBg_Arr[cell] || board.Roof_Arr[cell]) return true;

  const Obstacle* obstacle = board.ObstacleAt(cell);
  // An obstacle that is not closing decides alone, and the item or floor beneath it is not looked
  // at.
  if (obstacle && !obstacle->m_closing) return obstacle->m_kind != ObstacleKind::kMissile && !IsGunPipe(obstacle);
  const Element* piece = board.PieceAt(cell);
  if (piece && piece->IsItem() && !piece->m_closing) return !IsTraveller(piece);
  return static_cast<bool>(board.Floor_Arr[cell]);
}

bool WantsCarpet(const GameControl& board, Cell cell) {
  if (!board.IsPlayable(cell) || board.GrassBg_Arr[cell]) return false;
  const Obstacle* obstacle = board.ObstacleAt(cell);
  if (!obstacle) return true;
  const bool closing_hat = obstacle->m_kind == ObstacleKind::kMagicHat && obstacle->m_closing;
  return obstacle->m_kind != ObstacleKind::kToaster && !closing_hat;
}

/// Whether a target has a search of its own. The others are served by whatever still needs hits.
bool HasOwnSearch(TargetType type, bool hasGrass) {
  // While a magic box is on the board, pink is served by the general search for cells that need
  // hits.
  if (type == TargetType::kPink) return !AlgorithmDown::Instance().CheckMagicBoxInBroad();
  // Only a propeller that brings carpet looks for bare cells. Without it this target falls back on
  // the general search.
  if (type == TargetType::kCarpet) return hasGrass;
  // Depends on the order of the enum: a type placed before kPink is searched for by its piece
  // code.
  return type < TargetType::kPink || type == TargetType::kChick || type == TargetType::kMonster;
}

}  // namespace

void AlgorithmSpecial::InitFlyTarget() {
  for (Cell cell : board().cells()) board().FlyTarge_Arr[cell] = HitsNeeded(board(), cell);
}

Cell AlgorithmSpecial::SearchTarget(bool hasGrass, Cell from) {
  // A cell that serves several targets is listed for each, which raises its chance.
  std::vector<Cell> list;
  for (int slot = 0; slot < board().m_targetNum; ++slot) {
    // Targets that are already met add no candidates.
    if (board().m_targetCounts[slot] <= 0) continue;
    const TargetType type = board().m_collectTargets[slot].type;
    if (HasOwnSearch(type, hasGrass)) {
      SearchTarget(type, list);
    } else {
      SearchTarget2(list);
    }
  }
  // With nothing useful to hit, the search takes in every playable cell that is not behind a
  // curtain.
  if (list.empty()) SearchTarget(TargetType::kNone, list);
  // No cell was chosen, so no hit is taken off a count.
  if (list.empty()) return from;

  const Cell target = Rng().Pick(list);
  // Claims the hit at launch, not at landing. A cell that needs two hits is at zero after two
  // picks, and a third propeller's search for strikes leaves it out unless it is caged.
  --board().FlyTarge_Arr[target];
  return target;
}

void AlgorithmSpecial::SearchTarget(TargetType target, std::vector<Cell>& list) {
  for (Cell cell : board().cells()) {
    if (board().IsCurtained(cell)) continue;
    const Element* piece = board().PieceAt(cell);

    if (target == TargetType::kCarpet) {
      if (WantsCarpet(board(), cell)) list.push_back(cell);
    } else if (target == TargetType::kChick || target == TargetType::kMonster) {
      // Chicks need a caged traveller, while for monsters a cage around any piece will do.
      const bool frees_cage = target == TargetType::kChick ? IsTraveller(piece) : piece != nullptr;
      if (frees_cage && board().Cage_Arr[cell]) {
        list.push_back(cell);
        if (target == TargetType::kChick) --board().FlyTarge_Arr[cell];
      } else if (IsTraveller(piece)) {
        // A traveller outside a cage is helped by clearing the column below it.
        SearchDuck(cell, list);
      }
    } else {
      // Only the type code is compared, so an item that shares a colour's number is aimed at too.
      const bool same_code = piece && piece->m_type == static_cast<int>(target);
      if (same_code || (target == TargetType::kNone && board().IsPlayable(cell))) list.push_back(cell);
    }
  }
}

void AlgorithmSpecial::SearchTarget2(std::vector<Cell>& list) const {
  for (Cell cell : board().cells()) {
    if (WantsStrike(board(), cell)) list.push_back(cell);
  }
}

// Looks down the column in two passes. The first lists the obstacles above the nearest curtain.
// Only if there are none does the second list the playable cells, skipping curtained ones, gun
// pipes and other travellers. Both passes cross gaps and stop where the board ends.
void AlgorithmSpecial::SearchDuck(Cell cell, std::vector<Cell>& list) const {
  const auto on_the_way = [this](Cell at) { return CheckAvail(at) && board().ChessBoard_Arr[at] >= CellCode::kGap; };

  const size_t listed = list.size();
  for (Cell at = cell.below(); on_the_way(at) && !board().IsCurtained(at); at = at.below()) {
    if (board().Obstacle_Arr[at]) list.push_back(at);
  }
  // The list may already hold cells for other targets, so its growth is tested and not whether it
  // is empty.
  if (list.size() > listed) return;

  for (Cell at = cell.below(); on_the_way(at); at = at.below()) {
    if (!board().IsPlayable(at) || board().IsCurtained(at)) continue;
    if (!IsGunPipe(board().ObstacleAt(at)) && !IsTraveller(board().PieceAt(at))) list.push_back(at);
  }
}

bool AlgorithmSpecial::CheckIsTargetElement(const Element& piece) const {
  // Pieces that are not plain count whatever the targets are, except coins.
  if (!piece.IsPlain()) return piece.form() != ItemForm::kCoin;
  for (int slot = 0; slot < board().m_targetNum; ++slot) {
    if (board().m_targetCounts[slot] > 0 && board().m_collectTargets[slot].type == TargetOf(piece.color())) return true;
  }
  return false;
}

}  // namespace orvane
