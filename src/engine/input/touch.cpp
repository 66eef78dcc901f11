/*
 * Turns the path of one finger into down, drag, up and click notices. Begin records the touch
 * areas from the target up to the root, and Move and End choose the receivers from that list. A
 * drag, once taken, stays with its taker for the rest of the touch and rules out a click.
 */
#include "engine/input/touch.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/screen.h"

namespace orvane {
namespace {

bool WantsDrags(const TouchArea& area) {
  return !area.on_drag_begin.empty() || !area.on_drag.empty() || !area.on_drag_end.empty();
}

}  // namespace

Vec2 Pointer::world() const { return CanvasToWorld(canvas); }

void Touch::Begin(Vec2 pixels, Handle<Node> target) {
  const Vec2 canvas = PixelsToCanvas(pixels);
  down_ = true;
  pointer_ = {.pixels = pixels, .press_pixels = pixels, .canvas = canvas, .press_canvas = canvas, .target = target};
  dragged_ = nullptr;
  areas_.clear();
  for (Node* node = target.get(); node; node = node->parent_or_null()) {
    if (const auto area = node->TryGet<TouchArea>()) areas_.push_back(area);
  }
  Send(NearestListener(&TouchArea::on_down), &TouchArea::on_down);
}

void Touch::Move(Vec2 pixels) {
  if (!down_ || pixels == pointer_.pixels) return;
  // Until a drag is taken the way counts from the press, so nothing is lost to the threshold:
  // after moves of 6 and 6 more pixels along one line, the first drag notices carry all 12, in
  // canvas units.
  const Vec2 before = pointer_.dragging ? pointer_.canvas : pointer_.press_canvas;
  pointer_.pixels = pixels;
  pointer_.canvas = PixelsToCanvas(pixels);
  pointer_.canvas_delta = pointer_.canvas - before;

  if (!pointer_.dragging) {
    const Vec2 way = pixels - pointer_.press_pixels;
    if (glm::length(way) < kDragThresholdPixels) return;
    // Without a taker `dragging` stays false, and the next move beyond the threshold asks again.
    dragged_ = DragTaker(way);
    pointer_.dragging = static_cast<bool>(dragged_);
    Send(dragged_, &TouchArea::on_drag_begin);
  }
  Send(dragged_, &TouchArea::on_drag);
}

void Touch::End(bool may_click) {
  down_ = false;
  pointer_.canvas_delta = {0, 0};
  // The click is settled before on_up is sent, because a handler there could move or remove nodes
  // and so change the hit test.
  Handle<TouchArea> clicked = may_click && !pointer_.dragging ? NearestListener(&TouchArea::on_click) : nullptr;
  if (clicked && !IsOver(clicked->node())) clicked = nullptr;

  Send(NearestListener(&TouchArea::on_up), &TouchArea::on_up);
  Send(clicked, &TouchArea::on_click);
  Send(dragged_, &TouchArea::on_drag_end);
}

Handle<TouchArea> Touch::NearestListener(Notice notice) const {
  for (const auto& area : areas_) {
    if (area && !((*area).*notice).empty()) return area;
  }
  return {};
}

Handle<TouchArea> Touch::DragTaker(Vec2 way) const {
  // Equal ways count as vertical. For a way of (12, 3) an area that wants vertical drags is passed
  // over for an ancestor that takes horizontal ones, but gets the drag if there is none.
  const DragAxis axis = std::abs(way.x) > std::abs(way.y) ? DragAxis::kHorizontal : DragAxis::kVertical;
  Handle<TouchArea> nearest;
  for (const auto& area : areas_) {
    if (!area || !area->node().shown() || !WantsDrags(*area)) continue;
    if (area->drag_axis == DragAxis::kAny || area->drag_axis == axis) return area;
    if (!nearest) nearest = area;
  }
  return nearest;
}

void Touch::Send(const Handle<TouchArea>& area, Notice notice) const {
  if (area && !area->node().doomed()) RunGuarded([&] { ((*area).*notice).Emit(pointer_); });
}

bool Touch::IsOver(const Node& node) const {
  const Handle<Node> hit = HitTest(pointer_.canvas);
  return hit && hit->IsWithin(node);
}

}  // namespace orvane
