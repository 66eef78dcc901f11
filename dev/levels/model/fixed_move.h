#pragma once

#include <optional>
#include <vector>

#include "dev/levels/model/survey.h"

namespace orvane {

/// A swap that is valid however the first fill falls out, because every piece that it relies on is placed.
struct FixedMove {
  Cell from;
  Cell to;
  /// Both cells, and the rest of what it matches.
  std::vector<Cell> cells;
  int specials = 0;
};

std::optional<FixedMove> FixedMoveBetween(const LevelSurvey& survey, Cell from, Cell to);
/// The one that fires most specials, and then the one that matches most pieces.
std::optional<FixedMove> BestFixedMove(const LevelSurvey& survey);

}  // namespace orvane
