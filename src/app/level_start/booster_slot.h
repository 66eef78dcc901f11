#pragma once

#include "engine/scene/built.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orvane {

struct Booster;

/// The look of one of the three boosters that can be taken into a level.
class BoosterSlot : public Component {
 public:
  struct Widgets {
    Handle<Image> icon;
    Handle<Node> dot;
    Handle<Label> num;
    Handle<Image> mark;  ///< Stands in the dot in place of the count.
    Handle<Label> time;  ///< Its parent is the badge of unlimited use.
  };

  explicit BoosterSlot(Widgets widgets) : ui_(std::move(widgets)) {}

  Button& button() const { return node().Get<Button>(); }
  /// `seconds_left` is what the badge shows of an unlimited booster.
  void Show(const Booster& booster, bool selected, int seconds_left);

 private:
  void ShowLocked();
  void ShowDot(const Booster& booster, bool selected);

  Widgets ui_;
};

/// Adds the slot of pre-level booster 0 to 2, named "tool1" to "tool3".
Built<BoosterSlot> AddBoosterSlot(NodeRef row, int index);

}  // namespace orvane
