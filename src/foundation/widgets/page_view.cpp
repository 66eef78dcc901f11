/*
 * Turns a scroll view into a row of pages that settles on one of them. The end of a drag, an event
 * or a direct call sets a target position, and OnUpdate carries the view there unless a drag is
 * under way or the glide is over; pageTo jumps instead. Pages must be fitted before the view is
 * positioned, since positions are shares of the scroll range. ShopScroll passes the drags of an
 * inner list to the same two drag methods.
 */
#include "foundation/widgets/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/screen.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"

namespace orvane {

int PageAfterSwipe(float start, float end, float sensitivity, int page_count) {
  if (page_count < 2) return 0;
  const int last = page_count - 1;
  const float half_page = 0.5f / last;
  // The carry is capped at half a page. With 5 pages and a sensitivity of 5, a swipe from 0.5 to
  // 0.53 carries 0.125 to 0.655 and turns to page 3; one to 0.52 carries 0.1 to 0.62 and stays on
  // page 2.
  const float carried = end + std::clamp((end - start) * sensitivity, -half_page, half_page);
  // Exactly between two pages, the lower one wins.
  return static_cast<int>(std::ceil(std::clamp(carried, 0.f, 1.f) * last - 0.5f));
}

void PageView::OnAttached() {
  rect = node().TryGet<ScrollView>();
  if (!rect) rect = node().Add<ScrollView>(Axis::kHorizontal);
  TouchArea& touches = Touches(this);
  touches.on_wheel.Remove(rect);  // The wheel would leave the row between two pages.
  touches.on_drag_begin.Add(this, [this](const Pointer&) { OnBeginDrag(); });
  touches.on_drag_end.Add(this, [this](const Pointer&) { OnEndDrag(); });
}

void PageView::OnStarted() {
  EventManager::AddEventListener(events::kPageToView, this, &PageView::gotoPageView);
  node().Fill();
  FitPages();
  pageTo(kHomePage);
  SetUpdating(true);
}

void PageView::OnLayout() {
  // Before the start there is no target to restore. Later, a new canvas width changes the size of
  // every page, so the target has to be applied again.
  if (!started() || page_width_ == CanvasSize().x) return;
  FitPages();
  rect->SetProgress(targethorizontal);
}

void PageView::FitPages() {
  page_width_ = CanvasSize().x;
  const float height = content().size().y;
  content().SetSize({page_width_ * content().child_count(), height});
  float left = 0;
  for (Node* page : content().children()) {
    page->SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
    page->SetSize({page_width_, height});
    // The position is that of the pivot: with pages 1000 wide and a pivot of 0.5, page 1 goes to
    // 1500.
    page->SetPosition({left + page_width_ * page->pivot().x, 0});
    left += page_width_;
  }
}

float PageView::PositionOf(int index) const {
  const int count = content().child_count();
  if (index < 0 || index >= count) Fail("there is no page {} among {}", index, count);
  // The lower bound of 1 keeps a single page at position 0 instead of dividing by zero.
  return static_cast<float>(index) / std::max(count - 1, 1);
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= content().child_count()) return LogWarning("页码不存在");
  targethorizontal = PositionOf(index);
  rect->SetProgress(targethorizontal);
  SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
  // The new index is stored before the callback, which therefore sees it in currentPageIndex;
  // setting the same page again calls nothing.
  if (std::exchange(currentPageIndex, index) != index && OnPageChanged) OnPageChanged(index);
}

void PageView::gotoPageView(int index) {
  AudioManger::PlaySoundAndHit("button");
  srollTo(index);
}

void PageView::srollTo(int index) {
  targethorizontal = PositionOf(index);
  isDrag = false;
  startTime = 0;
  stopMove = false;
}

void PageView::OnBeginDrag() {
  isDrag = true;
  startDragHorizontal = position();
}

void PageView::OnEndDrag() {
  const int page = PageAfterSwipe(startDragHorizontal, position(), sensitivity, content().child_count());
  SetPageIndex(page);
  srollTo(page);
  EventManager::TriggerEvent(events::kRefreshBtn, page);
}

void PageView::OnUpdate(float seconds) {
  if (isDrag || stopMove) return;
  startTime += seconds;
  // The share applies to the way that is left, not to the whole way. With smooting at 4 it is 0.4
  // after 0.1 seconds, and from 0.25 seconds it is 1, which lands exactly on the target and ends
  // the glide.
  const float share = std::min(startTime * smooting, 1.f);
  stopMove = share >= 1;
  // A row that was pulled past its first or last page springs back by itself.
  const bool past_an_end = rect->offset() < 0 || rect->offset() > rect->max_offset();
  if (past_an_end && position() == targethorizontal) return;
  rect->SetProgress(std::lerp(position(), targethorizontal, share));
}

void ShopScroll::OnCreated() {
  Touches(this).on_drag_begin.Add(this, [this](const Pointer&) {
    if (pages_) pages_->OnBeginDrag();
  });
  Touches(this).on_drag_end.Add(this, [this](const Pointer&) {
    if (pages_) pages_->OnEndDrag();
  });
}

}  // namespace orvane
