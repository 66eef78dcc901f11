/*
 * Finds swaps that work on placed pieces alone, by asking the survey what the level fixes.
 * BestFixedMove tries each playable cell in four directions through FixedMoveBetween and keeps the
 * highest rank.
 */
#include "dev/levels/model/fixed_move.h"

#include <algorithm>

#include "board/model/match_shape.h"

namespace orvane {

std::optional<FixedMove> FixedMoveBetween(const LevelSurvey& survey, Cell from, Cell to) {
  const auto is_placed = [&](Cell cell) { return survey.IsMovable(cell) && survey.At(Storey::kPiece, cell); };
  if (std::abs(from.r - to.r) + std::abs(from.c - to.c) != 1 || !is_placed(from) || !is_placed(to)) return std::nullopt;

  FixedMove move{from, to, {from, to}, survey.Holds(Placeable::kSpecial, from) + survey.Holds(Placeable::kSpecial, to)};
  // A special that is moved needs no match. One that stands only at `to` does not spare `from` its
  // match.
  if (survey.Holds(Placeable::kSpecial, from)) return move;

  const PieceColor color = survey.FixedColor(from);
  if (color == PieceColor::kNone) return std::nullopt;
  // Looks at the board as it is after the swap, when `from` shows the colour that `to` had.
  const MatchShape shape(to, [&](Cell cell) { return survey.FixedColor(cell == from ? to : cell) == color; });
  if (!shape.matches()) return std::nullopt;
  std::ranges::remove_copy(shape.Cells(), std::back_inserter(move.cells), to);
  return move;
}

std::optional<FixedMove> BestFixedMove(const LevelSurvey& survey) {
  // Specials outrank size: a special swapped with a plain piece, (1, 2), beats a match of three,
  // (0, 4). A tie keeps the earlier move.
  const auto rank = [](const FixedMove& move) { return std::pair(move.specials, move.cells.size()); };
  std::optional<FixedMove> best;
  for (const Cell cell : survey.playable()) {
    for (const Cell step : {kStepRight, kStepDown, kStepLeft, kStepUp}) {
      const std::optional<FixedMove> move = FixedMoveBetween(survey, cell, cell + step);
      if (move && (!best || rank(*move) > rank(*best))) best = move;
    }
  }
  return best;
}

}  // namespace orvane
