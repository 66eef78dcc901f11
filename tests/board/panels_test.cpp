#include "tests/support/board_test.h"

namespace orvane {
namespace {

using PanelsTest = BoardTest;

TEST_F(PanelsTest, ThePanelsWorkInDesignUnitsAndTheBoardLeavesRoomForItsFrame) {
  Enter(LevelSketch::Filled(9, 9));
  const Handle<Node> panels = SceneRoot().FindDeep("Panels");
  ASSERT_TRUE(panels);
  EXPECT_EQ(panels->scale(), Vec2(1.5f, 1.5f));
  EXPECT_LT(glm::distance(panels->size(), Vec2(720, 1440)), 0.01f);
  const float cell = glm::distance(CellOnCanvas({1, 0}), CellOnCanvas({0, 0}));
  EXPECT_LT(cell, 80 * 1.5f);
  EXPECT_GT(cell, 80 * 1.5f * 0.9f);
}

}  // namespace
}  // namespace orvane
