/*
 * Checks the board's two-dimensional container from three sides: the lifetime of the handles it
 * stores, access outside its bounds, and the walk over set flags. A node's destruction shows in
 * its handle after the next frame, so the order of calls matters there. Bad accesses run guarded,
 * and the faults they record are counted afterwards.
 */
#include "board/model/grid.h"

#include "engine/scene/built.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

using GridTest = EngineTest;

TEST_F(GridTest, HoldsHandlesThatTestFalseOnceThePieceIsGoneAndRefusesCellsOutside) {
  Grid<Handle<Node>> grid(3, 2);
  constexpr Cell kCorner{2, 1};
  grid[kCorner] = root().AddChild("piece");
  grid[kCorner]->Destroy();
  // Destroy() takes effect with the next frame, so until then the handle still tests true.
  EXPECT_TRUE(grid[kCorner]);
  Frame();
  EXPECT_FALSE(grid[kCorner]);
  EXPECT_EQ(grid.ValueOr({3, 0}), nullptr);

  const Cell outside[] = {{3, 0}, {0, 2}, {-1, 0}, {0, -1}};
  int went_on = 0;
  for (const Cell cell : outside) {
    RunGuarded([&] {
      grid[cell];
      ++went_on;
    });
  }
  // A bad access must leave the closure before the increment, and record one fault per cell, four
  // here.
  EXPECT_EQ(went_on, 0);
  EXPECT_EQ(TakeFaults(), std::ssize(outside));
}

// The flags are looked for in runs, so the first and last entries and neighbours in a row are where it could slip.
TEST_F(GridTest, VisitsEachSetFlagOnceWithItsCellAndNoneWhereNoneIsSet) {
  struct Case {
    int width;
    int height;
    std::vector<Cell> set;
  };
  const Case cases[] = {
      {4, 3, {}},
      {4, 3, {{0, 0}}},
      {4, 3, {{3, 2}}},
      {4, 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}},
      {4, 3, {{2, 0}, {3, 1}, {0, 2}, {3, 2}}},
      {1, 1, {{0, 0}}},
      {3, 5, {{2, 0}, {0, 1}, {2, 3}, {1, 4}, {2, 4}}},
  };
  for (const auto& [width, height, set] : cases) {
    Grid<bool> flags(width, height);
    for (const Cell cell : set) flags[cell] = true;
    std::vector<Cell> visited;
    flags.ForEachSet([&](Cell cell) { visited.push_back(cell); });
    EXPECT_EQ(visited, set) << width << " x " << height << ", " << set.size() << " set";
  }
  int visits = 0;
  Grid<bool>().ForEachSet([&](Cell) { ++visits; });
  EXPECT_EQ(visits, 0);
}

}  // namespace
}  // namespace orvane
