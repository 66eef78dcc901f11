// The layers that grow during a level: carpet, grass and jam.

#include <algorithm>

#include "board/layers/floor.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_collect.h"
#include "board/reactions/algorithm_do_obj.h"
#include "board/reactions/reaction_steps.h"
#include "board/scene/map_ground.h"

namespace orvane {
namespace {

using namespace reaction;

// Grass laid during play takes two hits in ClearFloor before it counts.
constexpr int kSpreadGrassLevel = 2;

// Grass under an obstacle that never leaves the board could not be cleared.
bool CanGrowGrass(const BoardGrids& board, Cell cell) {
  // This test comes first because the callers also pass cells around an anchor, which may lie
  // beyond the board.
  if (!board.IsPlayable(cell)) return false;
  const Obstacle* obstacle = board.ObstacleAt(cell);
  return !obstacle || (obstacle->m_kind != ObstacleKind::kToaster && obstacle->m_kind != ObstacleKind::kMagicHat &&
                       obstacle->m_kind != ObstacleKind::kCarrotPot);
}

// Jam goes under nothing or under a box or stone. Any other obstacle keeps it out.
bool CanTakeJam(const BoardGrids& board, Cell cell) {
  if (!board.IsPlayable(cell)) return false;
  const Obstacle* obstacle = board.ObstacleAt(cell);
  return !obstacle || obstacle->m_kind == ObstacleKind::kBox || obstacle->m_kind == ObstacleKind::kStone;
}

// The cell's floor, or a new one beneath the others.
Floor& FloorToLay(GameControl& board, Cell cell) {
  if (!board.Floor_Arr[cell]) {
    board.Floor_Arr[cell] = MakeFloor(board.m_floorRoot, cell);
    board.Floor_Arr[cell]->node().SendToBack();
  }
  return *board.Floor_Arr[cell];
}

// Lays grass of level 2, also over a floor that is already there, whose type and wear are
// replaced.
void LayGrass(GameControl& board, Cell cell) {
  Floor& floor = FloorToLay(board, cell);
  floor.InitGrass(kSpreadGrassLevel);
  floor.ShowGrass();
}

// Works for a grid of flags and for one of objects alike, as an entry counts when it converts to
// true.
template <class T>
int CountCovered(const Grid<T>& layer) {
  return std::ranges::count_if(layer.cells(), [&](Cell cell) { return static_cast<bool>(layer[cell]); });
}

}  // namespace

// Only marks the cell; DoGrass turns marks into carpet. Cells with an obstacle, a cover or an item
// are passed over, while an empty cell is marked.
void AlgorithmDoObj::SetGrassBg(Cell cell) {
  if (!board().IsPlayable(cell) || board().IsCovered(cell) || board().Obstacle_Arr[cell]) return;
  const Element* piece = board().PieceAt(cell);
  if (!piece || !piece->IsItem()) board().GrassBg_Arr[cell] = true;
}

// `r` runs across the board and `c` down it, so a row has a fixed `c`.
void AlgorithmDoObj::SetGrassRow(int c) {
  for (int r = 0; r < board().Row_InMap; ++r) SetGrassBg({r, c});
}

void AlgorithmDoObj::SetGrassCol(int r) {
  for (int c = 0; c < board().Col_InMap; ++c) SetGrassBg({r, c});
}

// Lays carpet on marked cells. GrassSp_Arr remembers what has been laid, so a cell counts once
// however often it is marked.
void AlgorithmDoObj::DoGrass() {
  GameControl& control = board();
  bool grown = false;
  for (Cell cell : control.cells()) {
    if (!control.GrassBg_Arr[cell]) continue;
    if (control.ChessBoard_Arr[cell] == CellCode::kGap) control.GrassBg_Arr[cell] = false;
    // A caged cell keeps its mark and gets its carpet from a later call, once the cage has gone.
    if (!control.IsPlayable(cell) || control.GrassSp_Arr[cell] || control.Cage_Arr[cell]) continue;
    control.GrassSp_Arr[cell] = true;
    grown = true;
    Count(cell, TargetType::kCarpet);
  }
  // The ground is redrawn once after the loop, and only if some cell is new.
  if (grown) JihuoGrassBorad();
}

void AlgorithmDoObj::JihuoGrassBorad() { board().m_grassGround->JihuoBorad(board().GrassBg_Arr); }

void AlgorithmDoObj::JihuoBorad() { board().m_jamGround->JihuoBorad(board().JamBg_Arr); }

void AlgorithmDoObj::CreateGrassBg(Cell anchor) {
  // The grass block's own cells, and a ring around them.
  const BlockSize block = BlockOf(ObstacleKind::kGrassBlock);
  // A block of 2 by 2 cells gives 4 by 4, starting one cell up and left of the anchor.
  for (Cell cell : CellRange::Footprint(anchor.left().above(), block.columns + 2, block.rows + 2)) {
    if (CanGrowGrass(board(), cell)) LayGrass(board(), cell);
  }
}

void AlgorithmDoObj::CreatePinkGrassBg(Cell centre) {
  for (Cell cell : CellRange::Around(centre, 1)) {
    if (!CanGrowGrass(board(), cell)) continue;
    // Read before FloorToLay, which fills the cell and would make every floor look old. Only a new
    // floor plays ShowGrass.
    const bool is_new = !board().Floor_Arr[cell];
    Floor& floor = FloorToLay(board(), cell);
    floor.InitPinkGrass();
    if (is_new) floor.ShowGrass();
  }
}

void AlgorithmDoObj::CreateGrassItem(Cell cell) {
  if (!CanGrowGrass(board(), cell)) return;
  // A patch that lands on a floor adds none, so it counts at once.
  const bool adds_floor = !board().Floor_Arr[cell];
  LayGrass(board(), cell);
  if (!adds_floor) Count(cell, TargetType::kGrassFloor);
}

void AlgorithmDoObj::UpdateGrassBgTarget() {
  // Counts floors and not their layers, in step with ClearFloor, which counts a floor once when
  // its last layer goes.
  const int floors = CountCovered(board().Floor_Arr);
  for (TargetType type : {TargetType::kGrassFloor, TargetType::kPinkGrass}) {
    AlgorithmCollect::Instance().Recount(type, [floors](int) { return floors; });
  }
}

void AlgorithmDoObj::CreateJamBg(Cell centre) {
  for (Cell cell : CellRange::Around(centre, 1)) {
    if (CanTakeJam(board(), cell)) board().JamBg_Arr[cell] = true;
  }
  // One redraw covers all the new cells. Cells that were jammed before stay so and are not
  // doubled.
  JihuoBorad();
}

void AlgorithmDoObj::UpdateJamBgTarget() {
  // The old count is ignored and the jammed cells are counted afresh, each of which ClearJamBg
  // will count once.
  AlgorithmCollect::Instance().Recount(TargetType::kJam, [this](int) { return CountCovered(board().JamBg_Arr); });
}

// Adds one to what remains, instead of counting the board as the others do.
void AlgorithmDoObj::UpdateCactusTarget() {
  AlgorithmCollect::Instance().Recount(TargetType::kCactus, [](int remaining) { return remaining + 1; });
}

}  // namespace orvane
