#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace orvane {

/// Follows the finger from its landing to its lifting, and tells the nodes that listen.
class Touch {
 public:
  void Begin(Vec2 pixels, Handle<Node> target);
  void Move(Vec2 pixels);
  void End(bool may_click);

  bool down() const { return down_; }
  const Pointer& pointer() const { return pointer_; }

 private:
  using Notice = Signal<const Pointer&> TouchArea::*;

  Handle<TouchArea> NearestListener(Notice notice) const;
  Handle<TouchArea> DragTaker(Vec2 way) const;
  void Send(const Handle<TouchArea>& area, Notice notice) const;
  bool IsOver(const Node& node) const;

  bool down_ = false;
  Pointer pointer_;
  /// From the target upwards, as they stood at the landing: re-parenting changes nothing about a touch.
  std::vector<Handle<TouchArea>> areas_;
  Handle<TouchArea> dragged_;
};

}  // namespace orvane
