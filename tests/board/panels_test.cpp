#include "board/reactions/targets/fly_ins.h"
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

TEST_F(PanelsTest, EffectsOfTheBoardPassUnderThePanels) {
  // The tallest board leaves the least room between the panels.
  Enter(LevelSketch::Filled(9, 11));
  const Rect frame = SceneRoot().FindDeep("topBg")->Child("frame").canvas_rect();
  const Rect tray = SceneRoot().FindDeep("toolBg")->Child("tray").canvas_rect();
  const Node& window = *board().m_actionWindow;
  ASSERT_TRUE(window.clips());
  const Rect shown = window.canvas_rect();
  EXPECT_NEAR(shown.max.y, frame.min.y, 0.5f);
  EXPECT_NEAR(shown.min.y, tray.max.y, 0.5f);
  EXPECT_LT(shown.min.x, frame.min.x);
  EXPECT_GT(shown.max.x, frame.max.x);
  // What flies to the target bar is not cut off on its way.
  for (const Node* node = &MakeFlyIn({4, 10}, TargetType::kRed); node; node = node->parent_or_null()) {
    EXPECT_FALSE(node->clips()) << node->path();
  }
  // The effects' own space is still that of the board's cells.
  for (const Cell cell : {Cell{0, 0}, Cell{8, 10}}) {
    EXPECT_LT(glm::distance(board().m_ActionRoot->to_canvas().Apply(board().GetPoint(cell)),
                            board().m_elementRoot->to_canvas().Apply(board().GetPoint(cell))),
              0.01f);
  }
}

TEST_F(PanelsTest, TheEffectsWindowFollowsThePanelsWhenTheWindowIsResized) {
  Enter(LevelSketch::Filled(9, 11));
  // Taller, wider, and back: each moves the panels against the board.
  for (const Vec2 window : {Vec2{1080, 2400}, Vec2{2000, 1000}, Vec2{500, 2000}, Vec2{720, 1440}}) {
    App::Current().Resize(window);
    Wait(0.1);
    const Rect frame = SceneRoot().FindDeep("topBg")->Child("frame").canvas_rect();
    const Rect tray = SceneRoot().FindDeep("toolBg")->Child("tray").canvas_rect();
    const Rect shown = board().m_actionWindow->canvas_rect();
    EXPECT_NEAR(shown.max.y, frame.min.y, 0.5f) << window.x << "x" << window.y;
    EXPECT_NEAR(shown.min.y, tray.max.y, 0.5f) << window.x << "x" << window.y;
  }
}

TEST_F(PanelsTest, OnATallScreenThePanelsAndTheBoardShrinkAndTheBoardKeepsToTheTray) {
  Enter(LevelSketch::Filled(9, 11));
  // How far the board's middle stands over the tray's top, in the tray's own units.
  const auto over_the_tray = [this] {
    const Node& tray = SceneRoot().FindDeep("toolBg")->Child("tray");
    const float tray_top = tray.canvas_rect().max.y;
    return (SceneRoot().FindDeep("gameRoot")->canvas_position().y - tray_top) / tray.parent().scale().y;
  };
  const float on_one_to_two = over_the_tray();
  const struct {
    Vec2 window;
    float panels;  // 720 × 1600 is 0.45 wide for 1 high, so its panels are 0.9 of their size.
  } cases[] = {{{720, 1440}, 1}, {{720, 1600}, 0.9f}, {{1080, 2400}, 0.9f}, {{500, 2000}, 0.5f}, {{2000, 1000}, 1}};
  for (const auto& [window, panels] : cases) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    App::Current().Resize(window);
    Wait(0.1);
    EXPECT_NEAR(SceneRoot().FindDeep("topBg")->scale().y, panels, 0.001f);
    EXPECT_NEAR(SceneRoot().FindDeep("toolBg")->scale().y, panels, 0.001f);
    EXPECT_NEAR(SceneRoot().FindDeep("gameRoot")->scale().y, panels < 1 ? 0.98f * panels : 1, 0.001f);
    // No band of ground opens between the board and the tray.
    EXPECT_NEAR(over_the_tray(), on_one_to_two, 0.5f);
  }
}

}  // namespace
}  // namespace orvane
