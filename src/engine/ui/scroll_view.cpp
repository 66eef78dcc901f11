/*
 * Turns drags, flicks, the wheel and timed glides into one offset, which Place writes to the
 * content's position. A drag, a wheel turn or a layout change switches updates on. OnUpdate then
 * measures the speed while the finger is down, and afterwards Coast carries the content on until
 * it rests and updates go off again. BeginDrag, Wheel, SetOffset and ScrollTo first call
 * StopMoving, so that an older motion does not keep pulling at the content.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"

namespace orvane {
namespace {

constexpr float kUnitsPerNotch = 180;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBrakeBeyondEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kWheelCatchUp = 20;
constexpr float kVelocityMemory = 25;
// Below these the content counts as still: units a second, and units.
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;
/// The share of the finger's way that the content follows just beyond an end.
constexpr float kGive = 0.55f;

// The share left after `seconds` of decay. Shares of successive frames multiply to that of the
// whole time, so a slide slows alike at any frame rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

/// How far the content goes for a pull beyond its end: ever less, and never a whole window.
float Stretched(float pull, float window) {
  // In a window of 1000, a pull of 100 gives 55 / 1.055, about 52, and a pull of 1000 only about
  // 355.
  return window > 0 ? pull * kGive / (1 + std::abs(pull) * kGive / window) : 0;
}

/// The pull that gives this stretch.
float Unstretched(float stretch, float window) {
  // A stretch of a whole window or more has no finite pull, so it comes back unchanged instead of
  // dividing by zero.
  return std::abs(stretch) < window ? stretch / (kGive * (1 - std::abs(stretch) / window)) : stretch;
}

}  // namespace

void ScrollView::OnAttached() {
  const bool vertical = axis_ == Axis::kVertical;
  content_ = node().AddChild("Content");
  content_->SetPivot(vertical ? anchor::kTop : anchor::kLeft);
  content_->SetAnchors(vertical ? anchor::kTopLeft : anchor::kBottomLeft,
                       vertical ? anchor::kTopRight : anchor::kTopLeft);
  content_->SetSize(node().size() * (vertical ? Vec2(1, 0) : Vec2(0, 1)));
  node().SetClips(true);
  node().WatchLayout();
  Touches(node()).drag_axis = vertical ? DragAxis::kVertical : DragAxis::kHorizontal;
  Listen();
}

void ScrollView::Listen() {
  TouchArea& touches = Touches(node());
  touches.on_drag_begin.Add(this, [this](const Pointer&) { BeginDrag(); });
  touches.on_drag.Add(this, [this](const Pointer& pointer) { Drag(pointer); });
  touches.on_wheel.Add(this, [this](float notches) { Wheel(notches); });
}

void ScrollView::SetDraggable(bool draggable) {
  // A repeated call must not add the listeners a second time.
  if (draggable == draggable_) return;
  draggable_ = draggable;
  if (draggable) return Listen();

  // Without listeners, drags and the wheel go on to whatever holds this view.
  dragging_ = false;
  TouchArea& touches = Touches(node());
  touches.on_drag_begin.Remove(this);
  touches.on_drag.Remove(this);
  touches.on_wheel.Remove(this);
}

// Y points up, so vertical content rises to show its lower part, while horizontal content moves
// left. The sign makes the offset grow in both cases.
float ScrollView::offset() const { return axis_ == Axis::kVertical ? content_->position().y : -content_->position().x; }

float ScrollView::window_length() const { return axis_ == Axis::kVertical ? node().size().y : node().size().x; }

float ScrollView::max_offset() const {
  const Vec2 size = content_->size();
  return std::max(0.f, (axis_ == Axis::kVertical ? size.y : size.x) - window_length());
}

float ScrollView::Clamped(float offset) const { return std::clamp(offset, 0.f, max_offset()); }

void ScrollView::SetOffset(float offset) {
  StopMoving();
  Place(Clamped(offset));
}

float ScrollView::progress() const { return max_offset() > 0 ? Clamped(offset()) / max_offset() : 0; }

void ScrollView::SetProgress(float progress) { SetOffset(progress * max_offset()); }

float ScrollView::OffsetOf(NodeRef item) const {
  const Vec2 centre = [&] {
    // By way of the parents, since the screen is no guide while a popup is still scaled to nothing.
    Vec2 point = item->rect().centre();
    // The item must lie within the content, since the walk up the parents ends there.
    for (const Node* step = &*item; step != content_.get(); step = &step->parent())
      point = step->to_parent().Apply(point);
    return point;
  }();
  return Clamped((axis_ == Axis::kVertical ? -centre.y : centre.x) - window_length() / 2);
}

Tween ScrollView::ScrollTo(float offset, double seconds) {
  StopMoving();
  glide_ = Animate(this, this->offset(), Clamped(offset), seconds, [this](float value) { Place(value); });
  return glide_;
}

void ScrollView::StopMoving() {
  glide_.Stop();
  velocity_ = 0;
  wheel_way_ = 0;
}

// The inverse of Wheel, measured from where the content is already heading: at offset 500 and at
// rest, 140 is (500 - 140) / 180 = 2 notches away.
float ScrollView::NotchesTo(float offset) const { return (this->offset() + wheel_way_ - offset) / kUnitsPerNotch; }

void ScrollView::Place(float offset) {
  if (offset == this->offset()) return;
  axis_ == Axis::kVertical ? content_->SetY(offset) : content_->SetX(-offset);
  on_scrolled.Emit();
}

void ScrollView::BeginDrag() {
  StopMoving();
  dragging_ = true;
  last_offset_ = offset();
  const float within = Clamped(last_offset_);
  // The finger may catch content that is still beyond an end. Turning its stretch back into a pull
  // lets the first Drag go on from there without a jump.
  pulled_offset_ = within + Unstretched(last_offset_ - within, window_length());
  SetUpdating(true);
}

void ScrollView::Drag(const Pointer& pointer) {
  if (!dragging_) return;
  const Vec2 way = node().to_canvas().Inverse().ApplyToVector(pointer.canvas_delta);
  pulled_offset_ += axis_ == Axis::kVertical ? way.y : -way.x;
  const float within = Clamped(pulled_offset_);
  Place(within + Stretched(pulled_offset_ - within, window_length()));
}

void ScrollView::Wheel(float notches) {
  if (dragging_) return;
  // Quick notches add up, because the goal counts the way still to go. It must be worked out
  // before StopMoving clears that way.
  const float goal = Clamped(offset() + wheel_way_ - notches * kUnitsPerNotch);
  StopMoving();
  wheel_way_ = goal - offset();
  SetUpdating(true);
}

// Content that has shrunk may now lie beyond its end.
void ScrollView::OnLayout() { SetUpdating(true); }

void ScrollView::OnUpdate(float seconds) {
  dragging_ = dragging_ && TouchIsDown() && CurrentPointer().dragging;
  if (dragging_) {
    const float speed = (offset() - last_offset_) / seconds;
    // A running average, so one uneven frame does not decide the flick. At 60 frames a second
    // about 66% of the old value stays each frame.
    velocity_ = std::lerp(speed, velocity_, Remaining(kVelocityMemory, seconds));
    last_offset_ = offset();
    return;
  }
  const Handle<Node>& touched = CurrentPointer().target;
  if (TouchBeganThisFrame() && touched && touched->IsWithin(node())) velocity_ = 0;
  if (!glide_.running()) Coast(seconds);
}

void ScrollView::Coast(float seconds) {
  // Decay alone would never arrive, so the last half unit is taken in one step.
  const float wheel_left = std::abs(wheel_way_) < kRestingDistance ? 0 : wheel_way_ * Remaining(kWheelCatchUp, seconds);
  const float moved = offset() + velocity_ * seconds + wheel_way_ - wheel_left;
  const float within = Clamped(moved);
  const float beyond =
      std::abs(moved - within) < kRestingDistance ? 0 : (moved - within) * Remaining(kSpringBack, seconds);

  wheel_way_ = wheel_left;
  velocity_ *= Remaining(moved == within ? kFriction : kBrakeBeyondEnd, seconds);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  // Place comes after this, so a listener that starts a new motion leaves updates on.
  if (velocity_ == 0 && wheel_way_ == 0 && beyond == 0) SetUpdating(false);
  Place(within + beyond);
}

}  // namespace orvane
