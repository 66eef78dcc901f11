/*
 * Decides where pieces fall and keeps the columns filled. ChangeElementData moves a piece one step
 * in the grid and, a moment later, has the cell it left refilled. That refill sets off a piece
 * above or beside the hole, or makes a new one at an entry cell, so a hole can travel up a column
 * in small delayed steps. The grids and the m_emptyNum counter live on the shared GameControl, not
 * here. The functions at the end only count what is on the board or still wanted.
 */
#include "board/rules/algorithm_down.h"

#include <algorithm>

#include "board/layers/curtain_window.h"
#include "board/obstacles/obstacle.h"
#include "board/pieces/element.h"
#include "board/reactions/algorithm_special.h"
#include "board/rules/refill.h"
#include "foundation/events/events.h"
#include "level/algorithm_validate.h"

namespace orvane {
namespace {

/// Seconds from one piece's step to that of the piece which follows it.
constexpr float kFollowDelay = 0.02f;

bool IsGap(const BoardGrids& grids, Cell cell) { return grids.ChessBoard_Arr.ValueOr(cell) == CellCode::kGap; }

/// The cell's piece, unless a cage or a curtain keeps it there.
Element* LoosePieceAt(const BoardGrids& grids, Cell cell) {
  Element* piece = grids.PieceAt(cell);
  return piece && !grids.Cage_Arr[cell] && !grids.IsCurtained(cell) ? piece : nullptr;
}

template <class Test>
bool AnyObstacle(const BoardGrids& grids, const Test& test) {
  return std::ranges::any_of(grids.cells(),
                             [&](Cell cell) { return grids.ObstacleAt(cell) && test(*grids.ObstacleAt(cell)); });
}

}  // namespace

// Rows count upwards from c = 0. The order of the tests is the rule: crossing a run of gaps comes
// first, then the straight fall, and only then a slide to the lower left or right.
FallDirection AlgorithmDown::CheckFallDown(Cell cell) const {
  const GameControl& grids = board();
  const Cell below = cell.below();
  Cell landing = below;
  while (IsGap(grids, landing)) landing = landing.below();
  // No move when only gaps lie between the piece and the bottom edge. A reserved landing cell
  // rules out a slide as well.
  if (landing.c < 0 || grids.IsReserved(landing)) return FallDirection::Null;

  // With gaps at c = 4 and 3 under a piece at c = 5, `below` is 4 and `landing` is 2. Down still
  // moves it by one cell, into the gap, so the column beyond must have room first. An occupied
  // landing cell will do if there is an empty one further down.
  if (landing != below) {
    const bool has_room = !grids.Element_Arr[below] && CheckColEmptyBoard(below) &&
                          (grids.IsVacant(landing) || CheckNextIsEmply(landing.below()));
    return has_room ? FallDirection::Down : FallDirection::Null;
  }
  if (grids.IsVacant(below)) return FallDirection::Down;

  const Element* piece = grids.PieceAt(cell);
  // Items only fall straight down and never slide.
  if (piece && piece->IsItem()) return FallDirection::Null;
  for (const FallDirection side : {FallDirection::Left, FallDirection::Right}) {
    const Cell target = cell + StepOf(side);
    // A slide needs a column that is blocked above the target, or else it would compete with a
    // piece coming down there. Left wins when both sides are open.
    if (grids.IsVacant(target) && !grids.IsReserved(target) && CheckColBoard(target.above())) return side;
  }
  return FallDirection::Null;
}

bool AlgorithmDown::CheckIsObstacle(Cell cell) const {
  return board().ChessBoard_Arr[cell] == CellCode::kBlocker || board().Obstacle_Arr[cell];
}

bool AlgorithmDown::StopsFalling(Cell cell) const {
  return CheckIsObstacle(cell) || board().Cage_Arr[cell] || board().IsCurtained(cell);
}

// Whether the column is blocked from this cell up, so that nothing will come down it.
bool AlgorithmDown::CheckColBoard(Cell cell) const {
  const GameControl& grids = board();
  for (; grids.CheckAvail(cell); cell = cell.above()) {
    // This test comes before the one for a piece, so a caged or curtained piece counts as a block,
    // while a loose one, which can still come down, gives false.
    if (StopsFalling(cell)) return true;
    if (grids.ChessBoard_Arr[cell] == CellCode::kMaskedHole || grids.Element_Arr[cell]) return false;
  }
  return false;
}

// Whether the column, from this cell down, has room for one more piece beside those that are crossing its gaps.
bool AlgorithmDown::CheckColEmptyBoard(Cell cell) const {
  const GameControl& grids = board();
  int room = 0;
  for (; grids.CheckAvail(cell); cell = cell.below()) {
    const Element* piece = grids.PieceAt(cell);
    if (StopsFalling(cell) || grids.ChessBoard_Arr[cell] == CellCode::kMaskedHole) break;
    if (grids.IsReserved(cell) || (piece && piece->m_stoping)) break;
    // An empty ordinary cell adds one, an occupied one nothing; an empty gap cancels out, and a
    // gap with a piece in it takes one away. One empty gap, one occupied gap and two empty cells
    // give 0 - 1 + 1 + 1 = 1, so there is room; with a single empty cell it is 0 and there is
    // none.
    if (!piece) ++room;
    if (IsGap(grids, cell)) --room;
  }
  return room > 0;
}

// Steps over occupied cells, since their pieces can move down once there is an empty cell under
// them.
bool AlgorithmDown::CheckNextIsEmply(Cell cell) const {
  const GameControl& grids = board();
  for (; grids.CheckAvail(cell); cell = cell.below()) {
    if (grids.ChessBoard_Arr[cell] < CellCode::kGap || grids.Obstacle_Arr[cell]) return false;
    if (!grids.Element_Arr[cell]) return true;
  }
  return false;
}

// Whether a piece from the upper left is already on its way to this empty cell.
bool AlgorithmDown::TraceLeftUpElement(Cell cell) const {
  const Element* piece = board().PieceAt(cell.above().left());
  return board().IsVacant(cell) && piece && piece->GetCurrState() == FSMElementState::Falling;
}

void AlgorithmDown::ChangeElement(Cell from, Cell to) {
  // The entry at `to` is overwritten, so that cell must hold no piece.
  board().Element_Arr[to] = std::exchange(board().Element_Arr[from], nullptr);
}

void AlgorithmDown::ChangeElementData(Element& element1, Cell step) {
  // The cell being left, not a direction. It is kept because the piece reports its new cell after
  // SetCell, while the grid move, the refill and the event need the old one.
  const Cell left = element1.cell();
  element1.SetCell(left + step);
  ChangeElement(left, element1.cell());
  EmptyGridEventDelay(left, kFollowDelay);
  if (AlgorithmSpecial::Instance().CheckIsTargetElement(element1)) {
    EventManager::TriggerEvent(events::kChangeFlyTarget, left.ToVec());
  }
}

int AlgorithmDown::CheckFallCeil(Cell cell, FallDirection dir) const {
  // The step for Null is zero, so without this case the piece would find its own m_fallCeil.
  const Element* piece = dir == FallDirection::Null ? nullptr : board().PieceAt(cell + StepOf(dir));
  return piece ? piece->m_fallCeil : -1;
}

void AlgorithmDown::EmptyGridEvent(Cell cell) {
  GameControl& grids = board();
  if (grids.Jump_Arr[cell] == Reservation::kItem) return;
  if (grids.IsEntryCell(cell) && grids.IsVacant(cell) && !grids.IsReserved(cell)) {
    return AddNewElement(cell).SetCurState(FSMElementState::Falling);
  }

  // A piece can have come to rest in any cell of a run of gaps, and then it is the one to move on.
  Cell source = cell.above();
  while (IsGap(grids, source) && !grids.Element_Arr[source]) source = source.above();
  if (Element* piece = IsGap(grids, source) ? grids.PieceAt(source) : LoosePieceAt(grids, source)) {
    return piece->SetCurState(FSMElementState::Falling);
  }
  // Neighbours help out only where the column over the hole is blocked, which is also what
  // CheckFallDown asks of a slide.
  if (source == cell.above() && CheckColBoard(source)) FillDiagonally(cell);
}

void AlgorithmDown::FillDiagonally(Cell cell) {
  const Cell above = cell.above();
  for (const Cell source : {above.left(), above.right()}) {
    Element* piece = LoosePieceAt(board(), source);
    // The left neighbour is passed over while another piece is falling into the empty cell above,
    // from where it can drop straight into this one. The right neighbour is still tried.
    if (!piece || piece->IsItem() || (source == above.left() && TraceLeftUpElement(above))) continue;
    return piece->SetCurState(FSMElementState::Falling);
  }
}

void AlgorithmDown::Refill(Cell cell) {
  EmptyGridEvent(cell);
  AlgorithmValidate::Instance().CheckFallEnd();
}

void AlgorithmDown::EmptyGridEventDelay(Cell cell, float dt) {
  ++board().m_emptyNum;
  After(dt, [this, cell] {
    // Counted down before the refill, so that the settle check at its end no longer finds this
    // wait open.
    --board().m_emptyNum;
    Refill(cell);
  });
}

Element& AlgorithmDown::AddNewElement(Cell cell) {
  Element& piece = CreateRefillPiece(board(), cell);
  // It is drawn one cell higher than its place in the grid, so that it slides into view.
  piece.node().SetPosition(GetPoint(cell.above()));
  piece.isNew = true;
  piece.SetMaskMaterial();
  // It takes up the speed of the piece that it follows, so that they come in as one stream.
  const Element* ahead = board().PieceAt(cell.below());
  if (ahead && ahead->GetVelocity() > 0) piece.SetVelocity(ahead->GetVelocity() - kFollowDelay);
  return piece;
}

int AlgorithmDown::GetElementCountByBroad(ItemForm form) const {
  const GameControl& grids = board();
  return std::ranges::count_if(grids.cells(), [&](Cell cell) {
    const Element* piece = grids.PieceAt(cell);
    return piece && piece->form() == form;
  });
}

int AlgorithmDown::GetWindowNum(TargetType type) const {
  int wanted = 0;
  for (const auto& [number, window] : board().m_windowList) {
    // WindowCollect lowers m_curNum when an icon sets off, so icons still in flight are already
    // taken off.
    if (window && window->m_targetType == type) wanted += window->m_curNum;
  }
  return wanted;
}

bool AlgorithmDown::CheckFlowerInBroad() const {
  return GetElementCountByBroad(ItemForm::kFlowerPot) > 0 ||
         AnyObstacle(board(), [](const Obstacle& obstacle) { return obstacle.m_kind == ObstacleKind::kGrassBlock; });
}

bool AlgorithmDown::CheckJellyInBroad() const { return GetElementCountByBroad(ItemForm::kHoneyBottle) > 0; }

bool AlgorithmDown::CheckMagicBoxInBroad() const {
  return AnyObstacle(board(),
                     [](const Obstacle& hat) { return hat.m_kind == ObstacleKind::kMagicHat && !hat.m_closing; });
}

}  // namespace orvane
