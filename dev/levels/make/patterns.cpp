/*
 * Ranks cells by their place in a figure, then picks single cells or rectangles from the lowest
 * rank up. RankOf is the shared core: it measures columns from the nearer edge, so both halves of
 * a board rank alike, apart from what the board's own shape and obstacles change. PatternCells
 * takes whole ranks until the count is nearly met. PatternPlots adds up the ranks under each
 * rectangle and places the rectangles in mirrored pairs.
 */
#include "dev/levels/make/patterns.h"

#include <algorithm>
#include <map>
#include <set>

namespace orvane {
namespace {

using enum Pattern;

// The rank of a cell outside the figure. PatternCells drops it, while in PatternPlots it only
// makes a plot's sum large, so such plots come late but can still be used.
constexpr int kOutside = 100;

constexpr Pattern kSolid[] = {kBand,  kBand,    kTerraces, kPyramid, kValley,       kValley,  kBowl,
                              kSides, kDiamond, kSquare,   kTower,   kTwinDiamonds, kCorners, kBelt};
constexpr Pattern kOutlined[] = {kFrame, kRing, kCross, kSaltire, kChevron, kPillars, kShelves, kChequer};
// kWrap is in none of these tables, so a draw never gives it.
constexpr Pattern kOpen[] = {kPillars, kChequer, kDots, kDots, kSaltire, kChevron, kRing};

// Diagonal steps count as one, so the ranks form square rings. With no obstacle on the board each
// cell is outside.
int DistanceToObstacle(const LevelSurvey& board, Cell cell) {
  int nearest = kOutside;
  for (const Cell other : board.playable()) {
    if (!board.At(Storey::kObstacle, other)) continue;
    nearest = std::min(nearest, std::max(std::abs(other.r - cell.r), std::abs(other.c - cell.c)));
  }
  return nearest;
}

int HeightAboveGround(const LevelSurvey& board, Cell cell) {
  return std::ranges::count_if(CellRange({cell.r, 0}, 1, cell.c), [&](Cell below) { return board.IsPlayable(below); });
}

int RankOf(const LevelSurvey& board, Pattern pattern, Cell cell) {
  const int width = board.level().width;
  const int height = board.level().height;
  const int edge = std::min(cell.r, width - 1 - cell.r);
  // On width 9 only column 4 has x = 0; on width 8 columns 3 and 4 both have it.
  const int x = (width - 1) / 2 - edge;  // From the middle column.
  const int up = cell.c;
  const int middle = (height - 1) / 2;
  const int y = std::abs(up - middle);
  const auto only = [](bool within, int rank) { return within ? rank : kOutside; };
  switch (pattern) {
    case kBand:
      return up;
    case kTerraces:
      return HeightAboveGround(board, cell);
    case kPyramid:
      return up + x;
    case kValley:
      return up + edge;
    case kBowl:
      return only(up < height - 2, std::min(HeightAboveGround(board, cell), edge));
    case kSides:
      return only(up < height - 1, edge);
    case kDiamond:
      return x + y;
    case kSquare:
      return std::max(x, y);
    case kTower:
      return only(up < height - 2, x);
    case kBelt:
      // Ranks go by pairs of rows. At height 9 the middle is 4: rows 2 and 3 get 0, rows 1 and 4
      // get 1.
      return std::abs(2 * up - 2 * middle + 3) / 2;
    case kTwinDiamonds:
      return std::abs(edge - 1) + std::abs(up - middle + 1);
    case kCorners:
      return edge + std::min(up, height - 1 - up);
    case kFrame:
      // Squares at distance 2 rank 1 and those at distance 1 rank 2; without the added 1 they
      // would tie and be taken together.
      return std::abs(2 * std::max(x, y) - 3) + (std::max(x, y) == 1);
    case kRing:
      // The ring at x + y = 3 ranks 1, then 2 ranks 3 and 4 ranks 5, so it thickens inwards and
      // outwards in turn without ties.
      return std::abs(4 * (x + y) - 11);
    case kCross:
      return only(std::min(x, y) <= 1, 4 * std::min(x, y) + std::max(x, y) / 2);
    case kSaltire:
      return only(std::abs(x - y) <= 1, std::abs(x - y));
    case kChevron:
      // Lowest where up = x + 1, a V with its point in the middle column; the line below it
      // follows with 3, the one above with 5.
      return std::abs(4 * (up - x) - 3);
    case kPillars:
      // Width 9 takes even x and so a middle pillar. Width 8 takes odd x, since x = 0 would be two
      // pillars side by side.
      return only(x % 2 == (width + 1) % 2, up);
    case kShelves:
      return only(up % 2 == 0 && up < height - 3, up);
    case kChequer:
      return only((x + up) % 2 == 0, up);
    case kDots:
      return only(x % 2 == 1 && up % 2 == 1, up);
    case kWrap:
      return DistanceToObstacle(board, cell);
  }
  return kOutside;
}

}  // namespace

Pattern DrawSolidPattern(Random& random) { return random.Pick(kSolid); }
Pattern DrawOpenPattern(Random& random) { return random.Pick(kOpen); }

Pattern DrawAnyPattern(Random& random) {
  constexpr float kSolidChance = 0.7f;
  return random.Chance(kSolidChance) ? random.Pick(kSolid) : random.Pick(kOutlined);
}

std::vector<PatternCell> PatternCells(const LevelSurvey& board, Pattern pattern, int count, const CellTest& usable) {
  std::map<int, std::vector<Cell>> ranks;
  for (const Cell cell : board.playable()) {
    const int rank = usable(cell) ? RankOf(board, pattern, cell) : kOutside;
    if (rank < kOutside) ranks[rank].push_back(cell);
  }
  std::vector<PatternCell> figure;
  for (const auto& [rank, cells] : ranks) {
    // A rank is added while no more than half of it goes over: for a count of 10 with 6 cells
    // chosen, a rank of 8 is taken and one of 10 is not. The first rank is taken whatever its
    // size.
    if (!figure.empty() && std::ssize(figure) + std::ssize(cells) / 2 > count) break;
    // After three ranks the depths are 2, 1 and 0 from the innermost out.
    for (PatternCell& inner : figure) ++inner.depth;
    for (const Cell cell : cells) figure.push_back({cell});
  }
  return figure;
}

bool Plot::Contains(Cell cell) const {
  // c falls from the top left corner downwards, hence the reversed difference.
  const Cell offset{cell.r - top_left.r, top_left.c - cell.c};
  return offset.r >= 0 && offset.r < size.columns && offset.c >= 0 && offset.c < size.rows;
}

std::vector<Plot> PatternPlots(const LevelSurvey& board, Pattern pattern, BlockSize size, int count,
                               const std::function<bool(const Plot&)>& usable) {
  const auto mirror_of = [&](Cell corner) { return Cell{board.level().width - size.columns - corner.r, corner.c}; };
  std::set<std::pair<int, Cell>> corners;
  for (const Cell corner : board.playable()) {
    const int apart = mirror_of(corner).r - corner.r;
    // Keeps left corners whose mirror image does not overlap them, and corners that are their own
    // mirror. On width 9 with 2 columns, r = 2 mirrors to 5 and stays, while r = 3 mirrors to 4
    // and is dropped. The last test keeps the plot above the bottom edge.
    if ((apart != 0 && apart < size.columns) || corner.c < size.rows - 1) continue;
    int rank = 0;
    for (const Cell cell : Plot{corner, size}.cells()) rank += RankOf(board, pattern, cell);
    corners.emplace(rank, corner);
  }

  std::vector<Plot> plots;
  const auto is_free = [&](const Plot& plot) {
    const auto is_taken = [&](Cell cell) {
      return !board.IsPlayable(cell) ||
             std::ranges::any_of(plots, [&](const Plot& other) { return other.Contains(cell); });
    };
    return std::ranges::none_of(plot.cells(), is_taken) && usable(plot);
  };
  for (int pair = 0; const auto& [rank, corner] : corners) {
    // Checked between pairs, so a count of 3 can give 4 plots.
    if (std::ssize(plots) >= count) break;
    const Plot left{corner, size, false, pair};
    const Plot right{mirror_of(corner), size, true, pair};
    // Both halves must be free before either is placed, or the figure would lose its symmetry.
    if (!is_free(left) || !is_free(right)) continue;
    plots.push_back(left);
    if (right.top_left != corner) plots.push_back(right);
    ++pair;
  }
  return plots;
}

}  // namespace orvane
