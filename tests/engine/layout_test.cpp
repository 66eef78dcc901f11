/*
 * Checks where stacks and grids put their children, and how a scroll view follows drags, flicks
 * and the wheel. The layout tests read positions right after a change without running a frame, so
 * they also rely on a pending layout being settled by the read. The scroll tests share a list
 * whose content is 3000 units long in a window of 1000, which makes 2000 its last offset.
 */
#include "engine/ui/layout.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/input_test.h"

namespace orvane {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, ARowPlacesOnlyTheChildrenThatTakeSpace) {
  Node& row = *Group(root(), "row").Size(1000, 200);
  auto& layout = row.Add<StackLayout>(Axis::kHorizontal, StackOptions{.spacing = 20, .across = Align::kStart});
  Node& first = *Group(row, "first").Size(100);
  Group(row, "hidden").Size(100).Hidden();
  Group(row, "destroyed").Size(100)->Destroy();
  Group(row, "free").Size(100)->SetLaidOut(false);
  Node& last = *Group(row, "last").Size(200, 50).Pivot(anchor::kBottomLeft);
  // The two that count take 100 + 20 + 200 = 320 units and are centred, so the row starts at -160
  // and the second child at -160 + 120 = -40. The start across is the top edge at 100, hence
  // minima of 0 and 50, whatever the pivot.
  EXPECT_EQ(first.canvas_rect().min, Vec2(-160, 0));
  EXPECT_EQ(last.canvas_rect().min, Vec2(-40, 50));

  first.Hide();
  layout.SetEnabled(false);
  first.Show();
  // The hiding came before the layout was turned off and still counts: alone, 200 units start at
  // -100. The showing came after and moves nothing.
  EXPECT_EQ(last.canvas_rect().min, Vec2(-100, 50));
}

TEST_F(LayoutTest, NestedColumnsGrowWithTheirChildren) {
  const StackOptions fitting{.spacing = 10, .padding = {.bottom = 5, .top = 15}, .fits_children = true};
  Node& outer = *Group(root(), "outer").Pivot(anchor::kTop);
  Node& inner = *Group(outer, "inner");
  outer.Add<StackLayout>(Axis::kVertical, fitting);
  inner.Add<StackLayout>(Axis::kVertical, fitting);
  Node& footer = *Group(outer, "footer").Size(40);
  Group(inner, "a").Size(100);
  // The inner column is 100 + 20 of padding = 120, and the outer one 120 + 10 + 40 + 20 = 190.
  // With "b" they become 230 and 300, and the footer's centre lies 15 + 230 + 10 + 20 = 275 below
  // the top.
  EXPECT_EQ(outer.size().y, 190);
  Group(inner, "b").Size(100);
  EXPECT_EQ(outer.size().y, 300);
  EXPECT_EQ(footer.canvas_position().y, -275);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndCentresAShortLastRow) {
  Node& grid = *Group(root(), "grid").Size(320, 0);
  grid.Add<GridLayout>(GridOptions{.spacing = {10, 20}, .fits_children = true});
  for (int i = 0; i < 4; ++i) grid.AddChild("cell");
  // Three cells of 100 with two gaps of 10 fill 320 exactly, so four cells make two rows: 100 + 20
  // + 100 = 220. One unit less leaves room for two columns, and the last cell moves from the
  // middle to x = 55.
  EXPECT_EQ(grid.size().y, 220);
  EXPECT_EQ(grid.Child(0).position(), Vec2(-110, 60));
  EXPECT_EQ(grid.Child(3).position(), Vec2(0, -60));
  grid.SetSize({319, 0});
  EXPECT_EQ(grid.Child(3).position(), Vec2(55, -60));
}

/// A window of 1000 units onto 30 buttons of 100.
class ScrollViewTest : public InputTest {
 protected:
  // The buttons cover the whole content, so a drag that wrongly ended in a click would show in
  // `clicks_`.
  ScrollViewTest() {
    view_.content().Add<StackLayout>(Axis::kVertical, StackOptions{.fits_children = true});
    for (int i = 0; i < 30; ++i)
      Group(view_.content(), "row").Size(600, 100)->Add<Button>().OnClick(view_, [this] { ++clicks_; });
    Frame();
  }

  ScrollView& view_ = Group(root(), "list").Size(600, 1000)->Add<ScrollView>();
  int clicks_ = 0;
};

TEST_F(ScrollViewTest, FollowsTheFingerAndCoastsOnlyAfterAFlick) {
  Pull({0, 0}, {0, 300});
  // Holding still before the lift takes the speed out of the drag, so the list stays at 300. The
  // second drag is lifted at once and carries it past the 600 that the finger alone gives.
  Wait(0.5);
  Up({0, 300});
  Wait(1);
  EXPECT_NEAR(view_.offset(), 300, 0.01);

  Pull({0, 0}, {0, 300});
  Up({0, 300});
  Wait(0.2);
  const float caught_at = view_.offset();
  EXPECT_GT(caught_at, 800);
  EXPECT_EQ(clicks_, 0);
  Down({0, 0});
  Wait(1);
  EXPECT_EQ(view_.offset(), caught_at);
}

TEST_F(ScrollViewTest, ResistsAtItsEndsAndComesBackToThem) {
  Pull({0, 0}, {0, -400});
  EXPECT_LT(view_.offset(), -100);
  EXPECT_GT(view_.offset(), -250);
  Up({0, -400});
  Wait(1.5);
  EXPECT_EQ(view_.offset(), 0);

  // The finger covers 1300 units, less than the 2000 to the end, so the list must coast the rest
  // and stop exactly there. Losing a row of 100 then pulls the end, and the list with it, back to
  // 1900.
  Pull({0, -400}, {0, 900}, 5);
  Up({0, 900});
  Wait(2);
  EXPECT_EQ(view_.offset(), 2000);

  view_.content().Child(0).Destroy();
  Wait(1.5);
  EXPECT_EQ(view_.offset(), 1900);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsUnlessTheViewIsLocked) {
  const auto turn = [&](float notches) {
    Input::Instance().Wheel(CanvasToPixels({0, 0}), notches);
    Wait(1);
  };
  turn(-100);
  EXPECT_NEAR(view_.progress(), 1, 0.001);
  turn(view_.NotchesTo(500));
  EXPECT_NEAR(view_.offset(), 500, 0.01);
  view_.SetDraggable(false);
  turn(-1);
  Pull({0, 0}, {0, 300});
  EXPECT_NEAR(view_.offset(), 500, 0.01);
}

TEST_F(ScrollViewTest, FindsARowEvenWhileScaledToNothing) {
  view_.node().SetScale(0);
  // An offset puts the row's centre in the middle of the window: 1550 - 500 = 1050 for row 15. For
  // row 1 that would be -350, which is held at 0. Sizes measured on the canvas would all be zero
  // at this scale.
  EXPECT_EQ(view_.OffsetOf(view_.content().Child(1)), 0);
  view_.ScrollTo(view_.OffsetOf(view_.content().Child(15)), 0.3);
  Wait(0.4);
  EXPECT_EQ(view_.offset(), 1050);
}

}  // namespace
}  // namespace orvane
