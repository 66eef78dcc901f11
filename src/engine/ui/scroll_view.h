#pragma once

#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

namespace orvane {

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
  /// Off ignores drags and the wheel.
  void SetDraggable(bool draggable) { draggable_ = draggable; }

  Signal<> on_scrolled;

 protected:
  void OnAttached() override;

 private:
  Axis axis_;
  Handle<Node> content_;
  bool draggable_ = true;
};

}  // namespace orvane
