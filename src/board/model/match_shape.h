#pragma once

#include <optional>
#include <vector>

#include "board/model/cell.h"
#include "board/model/piece_codes.h"

namespace orvane {

/// The two lines and the square of one colour that pass through a cell. A line that crosses one of them elsewhere is
/// no part of it.
class MatchShape {
 public:
  MatchShape() = default;
  /// `same` tells whether a cell, which may lie outside the board, has the centre's colour.
  template <class Same>
  MatchShape(Cell centre, const Same& same) : centre_(centre) {
    const auto reach = [&](Cell step) {
      int count = 0;
      while (same(centre + step * (count + 1))) ++count;
      return count;
    };
    across_ = {reach(kStepLeft), reach(kStepRight)};
    upright_ = {reach(kStepDown), reach(kStepUp)};
    for (const Cell corner : {Cell{-1, -1}, Cell{1, -1}, Cell{-1, 1}, Cell{1, 1}}) {
      if (!square_ && across_.Reaches(corner.r) && upright_.Reaches(corner.c) && same(centre + corner))
        square_ = corner;
    }
  }

  Cell centre() const { return centre_; }
  bool matches() const { return across_.IsLine() || upright_.IsLine() || square_; }
  /// What the match builds at its centre.
  SpecialType special() const;
  /// The cells of the match: the centre, each line from the inside out, and then the rest of the square.
  std::vector<Cell> Cells() const;

 private:
  /// The cells of the colour on the lower and the higher side of the centre.
  struct Run {
    int before = 0;
    int after = 0;

    int length() const { return before + 1 + after; }
    bool IsLine() const { return length() >= 3; }
    bool Reaches(int side) const { return (side < 0 ? before : after) > 0; }
  };

  Cell centre_;
  Run across_;
  Run upright_;
  std::optional<Cell> square_;  ///< The step to the corner opposite the centre.
};

}  // namespace orvane
