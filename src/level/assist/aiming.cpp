/*
 * Picks the cells at which carried rockets and TNTs are aimed. A Search call first refills the
 * board's `Weight_Arr` from the present state of the cells, then sums it over candidate lines or 5
 * x 5 areas and draws at random among the heaviest. The weights live on the board, so the Find
 * methods read whatever the last InitWeightData left there. An r fixes a vertical line and a c a
 * horizontal one, with c growing upwards.
 */
#include <limits>

#include "board/obstacles/obstacle.h"
#include "board/pieces/element.h"
#include "engine/core/random.h"
#include "level/algorithm_ai.h"

namespace orvane {
namespace {

constexpr int kHitWeight = 1;
constexpr int kCageWeight = 2;
constexpr int kBombRadius = 2;

bool IsTraveller(const Element* piece) { return piece && piece->m_kind == PieceKind::kTraveller; }

bool IsGunBarrel(const Obstacle* obstacle) {
  return obstacle && obstacle->m_kind == ObstacleKind::kBubbleGun && obstacle->type_as<TrackPart>() > TrackPart::kHead;
}

// Toasters and magic hats stay where they are once they have closed. Big obstacles with their numbers count too.
bool KeepsCarpetOut(const Obstacle* closed) {
  if (!closed) return false;
  const int code = FileCodeOf(closed->m_kind);
  return code == FileCodeOf(ObstacleKind::kToaster) || code == FileCodeOf(ObstacleKind::kMagicHat);
}

CellRange VerticalLine(const GameControl& board, int r) { return {{r, 0}, 1, board.Col_InMap}; }
CellRange HorizontalLine(const GameControl& board, int c) { return {{0, c}, board.Row_InMap, 1}; }

// The playable cells of a block; all of them when it has none.
std::vector<Cell> PreferPlayable(const GameControl& board, const CellRange& block) {
  std::vector<Cell> cells;
  for (const Cell cell : block) {
    if (board.IsPlayable(cell)) cells.push_back(cell);
  }
  return cells.empty() ? std::vector<Cell>(block.begin(), block.end()) : cells;
}

// The candidate whose block weighs most, and among equals a random one.
template <class Cells, class BlockOfCell>
Cell Heaviest(const Grid<int>& weights, const Cells& candidates, BlockOfCell block_of) {
  // Sums of 2, 5, 5 and 3 leave the second and third candidates here: the first 5 clears out the
  // 2, and the next 5 only joins. The first candidate beats the lowest int, so the list stays
  // empty only without candidates.
  std::vector<Cell> best;
  int best_sum = std::numeric_limits<int>::min();
  for (const Cell candidate : candidates) {
    int sum = 0;
    for (const Cell cell : block_of(candidate)) sum += weights.ValueOr(cell);
    if (sum > best_sum) {
      best.clear();
      best_sum = sum;
    }
    if (sum == best_sum) best.push_back(candidate);
  }
  return Rng().Pick(best);
}

}  // namespace

void AlgorithmAi::InitWeightData(bool hasGrass) {
  GameControl& level = board();
  for (const Cell cell : level.cells()) {
    // Zeroing shares the pass with the marking, so what MarkWayDown writes further down lasts only
    // on cells that the pass has already visited.
    level.Weight_Arr[cell] = 0;
    if (level.IsCurtained(cell)) continue;
    const Obstacle* obstacle = level.ObstacleAt(cell);
    if (obstacle && !obstacle->m_closing) {
      level.Weight_Arr[cell] = kHitWeight;
    } else if (IsTraveller(level.PieceAt(cell))) {
      MarkWayDown(cell);
    } else if (IsWorthHitting(cell, hasGrass)) {
      level.Weight_Arr[cell] = kHitWeight;
    }
    // Comes last so that a cage outweighs whatever the chain above gave the cell: 2 instead of 1
    // or 0.
    if (level.Cage_Arr[cell]) level.Weight_Arr[cell] = kCageWeight;
  }
}

bool AlgorithmAi::IsWorthHitting(Cell cell, bool hasGrass) const {
  const GameControl& level = board();
  if (const Element* piece = level.PieceAt(cell)) {
    if (piece->IsItem() || (piece->IsPlain() && IsTarget(TargetOf(piece->color())))) return true;
  }
  if (level.Floor_Arr[cell] || level.JamBg_Arr[cell] || level.Roof_Arr[cell]) return true;
  // An obstacle met here is already closing, since InitWeightData deals with the others first.
  return hasGrass && level.IsPlayable(cell) && !level.GrassBg_Arr[cell] && !KeepsCarpetOut(level.ObstacleAt(cell));
}

// A chick or monster takes no hits: what counts is the obstacles beneath it, or without any its whole way down.
void AlgorithmAi::MarkWayDown(Cell traveller) {
  GameControl& level = board();
  const auto on_the_way = [&](Cell cell) { return cell.c >= 0 && level.ChessBoard_Arr[cell] >= CellCode::kGap; };

  // This search ends at the first curtain, while the second walk steps over curtained cells and
  // goes on. With obstacles at c = 3 and 1 under a traveller at c = 5, only those two are marked;
  // with none, 4 down to 0 are, where they are playable and hold no traveller or gun barrel.
  bool obstructed = false;
  for (Cell cell = traveller.below(); on_the_way(cell) && !level.IsCurtained(cell); cell = cell.below()) {
    if (!level.Obstacle_Arr[cell]) continue;
    level.Weight_Arr[cell] = kHitWeight;
    obstructed = true;
  }
  if (obstructed) return;

  for (Cell cell = traveller.below(); on_the_way(cell); cell = cell.below()) {
    if (!level.IsPlayable(cell) || level.IsCurtained(cell)) continue;
    if (!IsTraveller(level.PieceAt(cell)) && !IsGunBarrel(level.ObstacleAt(cell))) level.Weight_Arr[cell] = kHitWeight;
  }
}

int AlgorithmAi::FindMaxRowSum() const {
  const auto line_through = [this](Cell cell) { return VerticalLine(board(), cell.r); };
  return Heaviest(board().Weight_Arr, HorizontalLine(board(), 0), line_through).r;
}

int AlgorithmAi::FindMaxColumnSum() const {
  const auto line_through = [this](Cell cell) { return HorizontalLine(board(), cell.c); };
  return Heaviest(board().Weight_Arr, VerticalLine(board(), 0), line_through).c;
}

Cell AlgorithmAi::FindMax5x5Sum() const {
  const auto area_around = [](Cell cell) { return CellRange::Around(cell, kBombRadius); };
  return Heaviest(board().Weight_Arr, PreferPlayable(board(), board().cells()), area_around);
}

Cell AlgorithmAi::SearchRowTarget(bool hasGrass) {
  InitWeightData(hasGrass);
  // A horizontal line is fixed by its c, hence the crossed names: if FindMaxColumnSum gives 3, the
  // target is a random playable cell {r, 3}.
  const std::vector<Cell> line = PreferPlayable(board(), HorizontalLine(board(), FindMaxColumnSum()));
  return Rng().Pick(line);
}

Cell AlgorithmAi::SearchColTarget(bool hasGrass) {
  InitWeightData(hasGrass);
  const std::vector<Cell> line = PreferPlayable(board(), VerticalLine(board(), FindMaxRowSum()));
  return Rng().Pick(line);
}

Cell AlgorithmAi::SearchBombTarget(bool hasGrass) {
  InitWeightData(hasGrass);
  return FindMax5x5Sum();
}

}  // namespace orvane
