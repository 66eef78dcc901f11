/*
 * Checks the row of full-screen pages that turn by swipe or by event, first the rounding in
 * PageAfterSwipe and then the live view. The fixture opens on page 2, which holds a long upright
 * list, so that drags over the list have to be shared between list and pages. It also records each
 * kRefreshBtn event to tell swipes from other page changes.
 */
#include "foundation/widgets/page_view.h"

#include <gmock/gmock.h>

#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "tests/foundation/widgets/widget_test.h"

namespace orvane {
namespace {

using testing::ElementsAre;

// Five pages stand at 0, 0.25, 0.5, 0.75 and 1, so each swipe starts on page 2. Halfway between
// two pages the lower one wins: 0.375 gives 1 and 0.625 gives 2. The carry is capped at half a
// page, 0.125, so even sensitivity 50 takes 0.74 only to 0.865, which is still nearest to page 3.
TEST(PageAfterSwipeTest, CarriesAtMostHalfAPage) {
  const struct {
    float end, sensitivity;
    int page;
  } swipes[] = {{0.52f, 2, 2},  {0.6f, 2, 3},   {0.4f, 2, 1}, {0.375f, 0, 1},
                {0.625f, 0, 2}, {0.74f, 50, 3}, {1.2f, 2, 4}};
  for (const auto& swipe : swipes)
    EXPECT_EQ(PageAfterSwipe(0.5f, swipe.end, swipe.sensitivity, 5), swipe.page) << swipe.end;
  // A single page leaves no distance between pages to divide by, and the answer must still be 0.
  EXPECT_EQ(PageAfterSwipe(0, 0.3f, 2, 1), 0);
}

class PageViewTest : public WidgetTest {
 protected:
  PageViewTest() {
    Build(root(), "PageView", [this](Node& view) {
      pages_ = view.Add<PageView>();
      for (int i = 0; i < 5; ++i) pages_->content().AddChild("page");
      list_ = kit::List(Page(2), "list");
      kit::ListRow(list_->content(), "row", 6000);
      // Joins the list to the page view, so that a sideways drag begun on the list can turn the
      // page.
      list_->node().Add<ShopScroll>().SetAnotherScroll(view);
    });
    EventManager::AddEventListener(events::kRefreshBtn, root(), [this](int page) { marked_.push_back(page); });
    Frame();
  }

  Node& Page(int index) { return pages_->content().Child(index); }

  void ExpectToFillScreen(int index) {
    EXPECT_NEAR(glm::length(Page(index).canvas_rect().centre()), 0, 0.1) << "page " << index;
    EXPECT_NEAR(glm::distance(Page(index).size(), CanvasSize()), 0, 0.1) << "page " << index;
  }

  void Swipe(Vec2 from, Vec2 to) {
    Pull(from, to);
    Up(to);
    Wait(1);
  }

  Handle<PageView> pages_;
  Handle<ScrollView> list_;
  std::vector<int> marked_;
};

TEST_F(PageViewTest, ASidewaysDragOverAListTurnsThePageAndTheBarGlidesBack) {
  ExpectToFillScreen(2);
  Swipe({300, 0}, {-260, 90});
  ExpectToFillScreen(3);
  EXPECT_EQ(list_->offset(), 0);

  EventManager::TriggerEvent(events::kPageToView, 0);
  Wait(0.05);
  // Shortly after the event the view is still on its way, which proves a glide and not a jump.
  EXPECT_GT(pages_->position(), 0);
  Wait(0.22);
  ExpectToFillScreen(0);
  // The glide raises no kRefreshBtn and leaves currentPageIndex at 3; only the swipe was reported.
  EXPECT_THAT(marked_, ElementsAre(3));
  EXPECT_EQ(pages_->currentPageIndex, 3);

  Swipe({-300, 0}, {300, 0});
  Wait(1);
  ExpectToFillScreen(0);
}

TEST_F(PageViewTest, AnUprightDragScrollsOnlyTheList) {
  Swipe({0, -300}, {300, 300});
  EXPECT_GT(list_->offset(), 400);
  ExpectToFillScreen(2);
}

TEST_F(PageViewTest, KeepsItsPageThroughAResizeAndABadIndex) {
  pages_->pageTo(4);
  // There is no page 7, so the view stays with page 4.
  pages_->pageTo(7);
  app().Resize({1080, 2400});
  Wait(0.5);
  // The canvas is 972 units wide in this window rather than 1080, so the pages must have been laid
  // out anew.
  EXPECT_NEAR(Page(4).size().x, 972, 0.1);
  ExpectToFillScreen(4);
}

}  // namespace
}  // namespace orvane
