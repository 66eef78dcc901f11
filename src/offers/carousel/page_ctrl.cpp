/*
 * Turns the pages of a horizontal scroll view by timer or by drag, and keeps a row of dots in
 * step. A timer turn and a finished drag both end in srollTo, which sets a target that OnUpdate
 * then slides towards. The dots read the page index from their PageCtrl when the event arrives, so
 * the index must change before the event is raised.
 */
#include "offers/carousel/page_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/page_view.h"

namespace orvane {
namespace {

constexpr float kSecondsPerPage = 5;
constexpr float kDotsHeight = 44;

}  // namespace

void PageCtrl::OnCreated() {
  rect = node().Get<ScrollView>();
  TouchArea& touches = Touches(this);
  touches.on_wheel.Remove(rect);  // The wheel would leave it between two pages.
  touches.on_drag_begin.Add(this, [this](const Pointer&) {
    isDrag = true;
    startDragHorizontal = rect->progress();
  });
  // Movement restarts the wait for the next page.
  touches.on_drag.Add(this, [this](const Pointer&) { totalTime = 0; });
  touches.on_drag_end.Add(this, [this](const Pointer&) { OnEndDrag(); });
}

// The pages are counted only now, when the owner has hidden those with nothing to offer.
void PageCtrl::OnStarted() {
  pageNum = std::ranges::count_if(rect->content().children(), &Node::active);
  // A single page has nowhere to go, so both dragging and the timer are off.
  rect->SetDraggable(pageNum > 1);
  SetUpdating(pageNum > 1);
}

void PageCtrl::OnUpdate(float seconds) {
  if (!isDrag && !stopMove) Slide(seconds);
  totalTime += seconds;
  if (totalTime <= kSecondsPerPage) return;
  totalTime = 0;
  RefreshPage();
}

void PageCtrl::Slide(float seconds) {
  startTime += seconds;
  // The share applies to the distance still left, so the slide starts fast and settles gently. At
  // the default 4 it is 0.4 after 0.1 seconds and reaches 1 after 0.25, which lands exactly on the
  // target.
  const float share = std::min(startTime * smooting, 1.f);
  rect->SetProgress(std::lerp(rect->progress(), targethorizontal, share));
  if (share < 1) return;
  LogInfo("stopMove!!");
  stopMove = true;
  // The page's five seconds count from its arrival, not from the start of the slide.
  totalTime = 0;
}

// Three pages lie at 0, 0.5 and 1. A lone page is at 0, which also avoids dividing by zero.
float PageCtrl::PositionOf(int index) const { return pageNum > 1 ? static_cast<float>(index) / (pageNum - 1) : 0; }

void PageCtrl::RefreshPage() {
  srollTo(currentPageIndex + 1 < pageNum ? currentPageIndex + 1 : 0);
  // srollTo gives no notice, so the dots are told here.
  EventManager::TriggerEvent(events::kScrollDotIndex, currentPageIndex);
}

void PageCtrl::srollTo(int index) {
  targethorizontal = PositionOf(index);
  currentPageIndex = index;
  isDrag = false;
  // Both the clock and the flag must be reset, or Slide would jump to the target or not run at
  // all.
  startTime = 0;
  stopMove = false;
}

void PageCtrl::pageTo(int index) {
  if (index < 0 || index >= pageNum) return LogWarning("the carousel has no page {}", index);
  rect->SetProgress(PositionOf(index));
  SetPageIndex(index);
}

void PageCtrl::SetPageIndex(int index) {
  // Setting the page that is already current gives no notice.
  if (std::exchange(currentPageIndex, index) == index) return;
  if (OnPageChanged) OnPageChanged(index);
  EventManager::TriggerEvent(events::kScrollDotIndex, index);
}

void PageCtrl::OnEndDrag() {
  rect->StopMoving();
  SetPageIndex(PageAfterSwipe(startDragHorizontal, rect->progress(), sensitivity, pageNum));
  // This runs even when the page stays the same, so that a short drag slides back into place.
  srollTo(currentPageIndex);
}

void PageDots::SetCount(int count) {
  node().DestroyChildren();
  dotImages.clear();
  for (int i = 0; i < count; ++i) {
    dotImages.push_back(kit::Panel(this, "dot", kit::Matte(kit::kMuted, kit::kRound, 3)).Size(26).node());
  }
  Mark(0);
}

// The event's page may be another carousel's: the shop can be open over the revive popup, or over its own page.
void PageDots::OnStarted() {
  EventManager::AddEventListener(events::kScrollDotIndex, this, [this] { Mark(pages_->currentPageIndex); });
}

void PageDots::Mark(int page) {
  // With no dots, SetCount's Mark(0) ends here.
  if (page >= std::ssize(dotImages)) return;
  LogInfo("ScrollDotIndex {}", page);
  for (int i = 0; i < std::ssize(dotImages); ++i) kit::SetTone(dotImages[i], i == page ? kit::kReward : kit::kMuted);
}

CarouselParts BuildCarousel(Node& root, Vec2 page_size) {
  // For pages 320 high the root is 364: the view moves up by 22 and covers -138 to 182, and the
  // dots sit at -162 in the strip beneath.
  root.SetSize(page_size + Vec2(0, kDotsHeight));
  const auto view = Group(root, "pages").Size(page_size).At(0, kDotsHeight / 2);
  Node& pages = view->Add<ScrollView>(Axis::kHorizontal).content();
  pages.Add<StackLayout>(Axis::kHorizontal, StackOptions{.along = Align::kStart, .fits_children = true});
  // PageCtrl goes on the node that already has the ScrollView, because it fetches that when
  // created.
  return {pages, kit::Row(root, "dots", 16).At(0, -page_size.y / 2 - 2)->Add<PageDots>(view->Add<PageCtrl>())};
}

}  // namespace orvane
