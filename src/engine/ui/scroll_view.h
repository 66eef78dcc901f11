#pragma once

#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

namespace orvane {

struct Pointer;

/// A clipped window onto a longer child named "Content", moved by drags, flicks and the wheel. The content hangs
/// from the top (or left) edge and is as wide (or high) as the window.
class ScrollView : public Component {
 public:
  explicit ScrollView(Axis axis = Axis::kVertical) : axis_(axis) {}

  Node& content() const { return *content_; }
  /// How far the content has moved from its start, from 0 to max_offset().
  float offset() const;
  float max_offset() const;
  void SetOffset(float offset);
  /// 0 at the top (or left) and 1 at the other end.
  float progress() const;
  void SetProgress(float progress);
  /// The offset that centres a node of the content, as far as the ends allow.
  float OffsetOf(NodeRef item) const;
  Tween ScrollTo(float offset, double seconds);
  void StopMoving();
  /// The turn of the wheel that would bring the content to rest at `offset`.
  float NotchesTo(float offset) const;
  /// Off ignores drags and the wheel.
  void SetDraggable(bool draggable);
  bool draggable() const { return draggable_; }
  Axis axis() const { return axis_; }

  Signal<> on_scrolled;

 protected:
  void OnAttached() override;
  void OnUpdate(float seconds) override;
  void OnLayout() override;

 private:
  void Listen();
  void BeginDrag();
  void Drag(const Pointer& pointer);
  void Wheel(float notches);
  void Coast(float seconds);
  void Place(float offset);
  float Clamped(float offset) const;
  float window_length() const;

  Axis axis_;
  Handle<Node> content_;
  bool draggable_ = true;
  bool dragging_ = false;
  /// Where the finger would have the content if the ends did not resist.
  float pulled_offset_ = 0;
  float last_offset_ = 0;
  /// Units a second.
  float velocity_ = 0;
  /// The way that the wheel has asked for and the content has yet to go.
  float wheel_way_ = 0;
  Tween glide_;
};

}  // namespace orvane
