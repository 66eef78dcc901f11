#pragma once

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace orvane::kit {

/// Lets a widget arrange its parts for whatever size it is given.
class Arranger : public Component {
 public:
  explicit Arranger(std::function<void(Vec2 size)> arrange) : arrange_(std::move(arrange)) {}

 protected:
  void OnAttached() override { node().WatchLayout(); }
  void OnLayout() override { arrange_(node().size()); }

 private:
  std::function<void(Vec2)> arrange_;
};

/// Keeps a label's colours and outline at a new height of type.
inline void ResizeType(Label& label, float size) {
  if (size > 0 && label.style().size != size) label.SetStyle(label.style().Sized(size));
}

}  // namespace orvane::kit
