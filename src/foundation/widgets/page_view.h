#pragma once

#include <functional>

#include "engine/ui/scroll_view.h"

namespace orvane {

/// The page that a swipe from `start` to `end` settles on. Positions run from 0, the first page, to 1, the last.
int PageAfterSwipe(float start, float end, float sensitivity, int page_count);

/// The home scene's row of full-screen pages, which snaps a swipe to a page and glides to the one that "PageToView"
/// names. It makes its node a horizontal scroll view; the pages are the children of content(), which it sizes and
/// places.
class PageView : public Component {
 public:
  static constexpr int kHomePage = 2;

  Node& content() const { return rect->content(); }
  /// Where the view is now, from 0 to 1.
  float position() const { return rect->progress(); }

  /// Jumps. An index that is no page is logged and changes nothing.
  void pageTo(int index);
  /// Notes the page without moving the view.
  void SetPageIndex(int index);
  /// Glides, with the button sound.
  void gotoPageView(int index);
  /// Glides, and leaves `currentPageIndex` as it is.
  void srollTo(int index);

  void OnBeginDrag();
  /// Glides to the page that the swipe leads to, and raises "RefreshBtn" with it.
  void OnEndDrag();

  int currentPageIndex = -1;
  std::function<void(int index)> OnPageChanged;
  /// How far a swipe carries past the finger. A flick of a twelfth of the screen turns the page.
  float sensitivity = 5;
  /// A glide takes the inverse of this, in seconds.
  float smooting = 4;

 private:
  void OnAttached() override;
  void OnCreated() override { FitPages(); }
  void OnStarted() override;
  void OnLayout() override;
  void OnUpdate(float seconds) override;
  void FitPages();
  float PositionOf(int index) const;

  Handle<ScrollView> rect;
  float targethorizontal = 0;
  float startDragHorizontal = 0;
  float startTime = 0;
  bool isDrag = false;
  bool stopMove = true;
  float page_width_ = 0;
};

/// On a vertical list inside a page. The input system hands a mostly horizontal drag to the row and any other to the
/// list; this makes the row wait while the list is dragged, and settle when the finger is lifted.
class ShopScroll : public Component {
 public:
  void SetAnotherScroll(NodeRef page_view) { pages_ = page_view->Get<PageView>(); }

 private:
  void OnCreated() override;

  Handle<PageView> pages_;
};

}  // namespace orvane
