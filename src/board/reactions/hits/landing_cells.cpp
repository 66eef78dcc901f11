/*
 * Finds the cells on which thrown things may come down, and draws from them at random. The list
 * builders filter the grids without changing them, so a list holds only for the moment at which it
 * was made. A caller builds a list, makes sure that it is not empty and then draws from it; each
 * draw shortens the list, so that the items of one throw get different cells. Nothing is reserved
 * here, so claiming a drawn cell is left to the caller.
 */
#include "board/reactions/hits/landing_cells.h"

#include <algorithm>

#include "board/pieces/element.h"
#include "engine/core/random.h"

namespace orvane {
namespace {

constexpr size_t kTopListSize = 8;

// Looks at jam and curtains alone, so a roof or cage does not rule out a cell by this test.
bool IsOpenAir(const BoardGrids& board, Cell cell) { return !board.JamBg_Arr[cell] && !board.IsCurtained(cell); }

bool IsVacantOrPlain(const BoardGrids& board, Cell cell) {
  const Element* piece = board.PieceAt(cell);
  return piece ? piece->IsPlain() : board.IsVacant(cell);
}

// Nothing covers the cell, nothing is aimed at it, and at most a plain piece would have to give way.
bool IsUnclaimed(const BoardGrids& board, Cell cell) {
  const Element* piece = board.PieceAt(cell);
  return IsOpenAir(board, cell) && !board.IsReserved(cell) && IsVacantOrPlain(board, cell) &&
         !(piece && piece->m_jumping);
}

}  // namespace

std::vector<Cell> InitBoxListNotType(const BoardGrids& board, PieceColor type) {
  std::vector<Cell> cells = board.CellsWhere([&](Cell cell) {
    const Element* piece = board.PieceAt(cell);
    return IsUnclaimed(board, cell) &&
           (!piece || (piece->IsIdleStatus() && !piece->m_combining && piece->color() != type));
  });
  // With fewer than three cells the strict list is dropped, not extended. The second pass no
  // longer asks about colour, rest, jam or jumping, and of the reservations it respects only a
  // duck's.
  if (cells.size() >= kItemsPerThrow) return cells;
  return board.CellsWhere([&](Cell cell) {
    return !board.IsCurtained(cell) && board.Jump_Arr[cell] != Reservation::kDuck && IsVacantOrPlain(board, cell);
  });
}

std::vector<Cell> InitTopList(const BoardGrids& board) {
  std::vector<Cell> cells = board.CellsWhere([&](Cell cell) { return IsUnclaimed(board, cell); }, Scan::kRowsDown);
  // The scan runs from the top row down, so cutting the end keeps the highest cells. The minimum
  // matters when there are fewer than eight: resize would otherwise fill up the list with default
  // cells.
  cells.resize(std::min(cells.size(), kTopListSize));
  return cells;
}

std::vector<Cell> InitGrassVec(const BoardGrids& board) {
  return board.CellsWhere([&](Cell cell) {
    return IsOpenAir(board, cell) && board.Jump_Arr[cell] != Reservation::kGrassPatch && board.IsPlayable(cell) &&
           !board.Obstacle_Arr[cell] && !board.Floor_Arr[cell];
  });
}

bool CanJumpPos(const BoardGrids& board, Cell cell) {
  return board.IsPlayable(cell) && !board.IsCovered(cell) && board.Jump_Arr[cell] == Reservation::kFree &&
         !board.Obstacle_Arr[cell] && IsVacantOrPlain(board, cell);
}

std::vector<Cell> InitPopcornBagVec1(const BoardGrids& board) {
  // The lower half may not lie in row 0: with c at 1 it passes, with 0 it fails. This is tested
  // before the grids are read for that half.
  return board.CellsWhere(
      [&](Cell cell) { return cell.below().c > 0 && CanJumpPos(board, cell) && CanJumpPos(board, cell.below()); });
}

std::vector<Cell> InitPopcornBagVec2(const BoardGrids& board) {
  return board.CellsWhere([&](Cell cell) { return CanJumpPos(board, cell) && CanJumpPos(board, cell.right()); });
}

Cell GetVectorList(std::vector<Cell>& list) {
  // The upper bound is left out, so the index stays within the list. With an empty list there is
  // no valid index.
  const int index = Rng().Int(0, static_cast<int>(list.size()));
  const Cell drawn = At(list, index);
  list.erase(list.begin() + index);
  return drawn;
}

}  // namespace orvane
