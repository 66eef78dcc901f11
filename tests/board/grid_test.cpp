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
  EXPECT_EQ(went_on, 0);
  EXPECT_EQ(TakeFaults(), std::ssize(outside));
}

}  // namespace
}  // namespace orvane
