/*
 * Decides which special a match builds and lists its cells, working from the two runs and the
 * square that the constructor measured.
 */
#include "board/model/match_shape.h"

#include <algorithm>

namespace orvane {

SpecialType MatchShape::special() const {
  constexpr int kRocketLine = 4;
  constexpr int kColorBallLine = 5;
  // The order ranks the shapes: a line of five wins even when it crosses another, and a four
  // crossing a three gives TNT, not a rocket.
  if (std::max(across_.length(), upright_.length()) >= kColorBallLine) return SpecialType::Color_Clear;
  if (across_.IsLine() && upright_.IsLine()) return SpecialType::Area_Clear;
  // A rocket lies across the line that built it.
  if (across_.length() == kRocketLine) return SpecialType::Col_Clear;
  if (upright_.length() == kRocketLine) return SpecialType::Row_Clear;
  return square_ ? SpecialType::Fly_Clear : SpecialType::No_Clear;
}

std::vector<Cell> MatchShape::Cells() const {
  std::vector<Cell> cells = {centre_};
  const auto add = [&](Cell step) {
    // The square can overlap a line, and each cell must be listed once.
    if (std::ranges::find(cells, centre_ + step) == cells.end()) cells.push_back(centre_ + step);
  };
  for (const auto& [run, step] : {std::pair(across_, kStepRight), std::pair(upright_, kStepUp)}) {
    // Runs shorter than three are left out, though the square may still add their nearest cells.
    for (int distance = 1; run.IsLine() && distance < run.length(); ++distance) {
      if (distance <= run.before) add(step * -distance);
      if (distance <= run.after) add(step * distance);
    }
  }
  if (square_) {
    for (const Cell step : {Cell{0, square_->c}, Cell{square_->r, 0}, *square_}) add(step);
  }
  return cells;
}

}  // namespace orvane
