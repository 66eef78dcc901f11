#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/ui/image.h"

namespace orvane {

/// An icon that flips through the boosters, like a roulette.
class ToolIcon : public Component {
 public:
  static constexpr double kRollStepTime = 0.12;

  /// With `endless` it rolls slowly for as long as it is shown.
  ToolIcon(Handle<Image> icon, std::vector<std::string> pictures, bool endless = false)
      : image(std::move(icon)), iconSprs(std::move(pictures)), rolling(endless) {}

  /// Shows `count` icons in turn, from the first.
  Task StartRollIndex(int count);
  Task StartRollImage();

 private:
  void OnShown() override;
  void OnHidden() override { endless_roll_.Stop(); }
  void FlipTo(size_t step, double half_time);

  Handle<Image> image;
  std::vector<std::string> iconSprs;
  bool rolling;
  Task endless_roll_;
};

}  // namespace orvane
