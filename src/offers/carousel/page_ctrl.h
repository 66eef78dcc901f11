#pragma once

#include <functional>
#include <vector>

#include "engine/scene/built.h"
#include "engine/ui/scroll_view.h"

namespace orvane {

/// Turns a horizontal scroll view into a carousel: its content's active children are pages, which follow one another
/// every five seconds and snap into place after a drag. It raises "ScrollDotIndex" with each new page.
class PageCtrl : public Component {
 public:
  /// Jumps. An index that is no page is logged and changes nothing.
  void pageTo(int index);
  /// Slides, without a notice.
  void srollTo(int index);
  void SetPageIndex(int index);
  /// Slides on to the next page, or back to the first.
  void RefreshPage();

  int currentPageIndex = 0;
  std::function<void(int index)> OnPageChanged;
  /// A slide takes the inverse of this, in seconds.
  float smooting = 4;
  /// How far a drag carries past the finger.
  float sensitivity = 4;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate(float seconds) override;
  void Slide(float seconds);
  void OnEndDrag();
  float PositionOf(int index) const;

  Handle<ScrollView> rect;
  int pageNum = 0;
  float targethorizontal = 0;
  float startDragHorizontal = 0;
  float startTime = 0;  // Into the slide.
  float totalTime = 0;  // On this page.
  bool isDrag = false;
  bool stopMove = true;
};

/// A row of dots, of which one marks a carousel's page.
class PageDots : public Component {
 public:
  explicit PageDots(Handle<PageCtrl> pages) : pages_(pages) {}

  /// Replaces the dots, and marks the first.
  void SetCount(int count);

 private:
  void OnStarted() override;
  void Mark(int page);

  Handle<PageCtrl> pages_;
  std::vector<Handle<Node>> dotImages;
};

struct CarouselParts {
  /// Add the pages here, each as large as the carousel.
  Node& pages;
  Built<PageDots> dots;
};

/// Gives `root` a carousel with its dots beneath.
CarouselParts BuildCarousel(Node& root, Vec2 page_size);

}  // namespace orvane
