/*
 * Fills the vacant cells in two stages: it first plans the colours on a grid of their own, then
 * creates the pieces. Planning first lets each choice be tested against the placed pieces and the
 * colours chosen so far.
 */
#include "board/setup/first_fill.h"

#include <algorithm>

#include "board/game_control.h"
#include "board/model/match_shape.h"
#include "board/pieces/element.h"
#include "engine/core/random.h"

namespace orvane {
namespace {

/// kNone when every colour would match.
PieceColor ChooseColor(const Grid<PieceColor>& plan, Cell cell, std::vector<PieceColor> colors) {
  // The list is this call's own copy, so shuffling it leaves the caller's order alone. The first
  // colour that fits is then a random one.
  Rng().Shuffle(colors);
  const auto fitting = std::ranges::find_if(colors, [&](PieceColor color) {
    return !MatchShape(cell, [&](Cell other) { return plan.ValueOr(other) == color; }).matches();
  });
  return fitting == colors.end() ? PieceColor::kNone : *fitting;
}

}  // namespace

void FirstFill(GameControl& board) {
  Grid<PieceColor> plan(board.Row_InMap, board.Col_InMap);
  for (const Cell cell : board.cells()) {
    if (const Element* placed = board.PieceAt(cell)) plan[cell] = placed->color();
  }
  const std::vector<PieceColor> colors = board.LevelColors();
  for (const Cell cell : board.cells()) {
    if (board.IsVacant(cell)) plan[cell] = ChooseColor(plan, cell, colors);
  }

  for (const Cell cell : board.cells(Scan::kColumnsUp)) {
    // This test comes first, so the cell turns playable but gets no piece in this fill.
    if (board.ChessBoard_Arr[cell] == CellCode::kStartsEmpty) {
      board.ChessBoard_Arr[cell] = CellCode::kPlayable;
    } else if (board.IsVacant(cell) && plan[cell] == PieceColor::kNone) {
      board.CreateSpecial(cell, SpecialType::Fly_Clear);
    } else if (board.IsVacant(cell)) {
      board.CreateElement(cell, plan[cell]);
    }
  }
}

}  // namespace orvane
