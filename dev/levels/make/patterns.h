#pragma once

#include <functional>
#include <vector>

#include "board/model/obstacle_codes.h"
#include "dev/levels/model/survey.h"
#include "engine/core/random.h"

namespace orvane {

/// A symmetric figure that can be drawn at any size: it ranks the cells, and grows from the lowest rank outwards.
enum class Pattern {
  kBand,
  kTerraces,
  kPyramid,
  kValley,
  kBowl,
  kSides,
  kDiamond,
  kSquare,
  kTower,
  kBelt,
  kTwinDiamonds,
  kCorners,
  kFrame,
  kRing,
  kCross,
  kSaltire,
  kChevron,
  kPillars,
  kShelves,
  kChequer,
  kDots,
  /// Round the obstacles that already stand.
  kWrap,
};

/// The figures without gaps, which suit large objects and covers too.
Pattern DrawSolidPattern(Random& random);
Pattern DrawAnyPattern(Random& random);
/// Those that leave room between their cells.
Pattern DrawOpenPattern(Random& random);

struct PatternCell {
  Cell cell;
  /// How many ranks of the figure lie further out.
  int depth = 0;
};

using CellTest = std::function<bool(Cell)>;

/// The figure of usable cells that comes nearest to `count`. Ranks are never split, so it stays regular.
std::vector<PatternCell> PatternCells(const LevelSurvey& board, Pattern pattern, int count, const CellTest& usable);

/// A rectangle for a large object.
struct Plot {
  Cell top_left;
  BlockSize size;
  /// It is the right one of a pair.
  bool mirrored = false;
  /// Both of a pair have the same.
  int pair = 0;

  CellRange cells() const { return CellRange::Footprint(top_left, size.columns, size.rows); }
  bool Contains(Cell cell) const;
};

/// Up to about `count` plots of usable cells where the figure is densest: in mirrored pairs, or on the middle line.
std::vector<Plot> PatternPlots(const LevelSurvey& board, Pattern pattern, BlockSize size, int count,
                               const std::function<bool(const Plot&)>& usable);

}  // namespace orvane
