#pragma once

#include <string_view>
#include <utility>

#include "engine/ui/image.h"
#include "foundation/kit/controls.h"
#include "home/animals/animal_data.h"

namespace orvane {

/// The banner that drops in over any screen when a task reaches its need, fills its bar, ticks and leaves.
class AnimalTopCtrl : public Component {
 public:
  static constexpr std::string_view kPath = "UI/animals/animal_top";
  /// From the top of the screen.
  static constexpr float kHiddenY = 140;

  struct Widgets {
    Handle<Image> avatorImage;
    Handle<Image> iconImage;
    Handle<kit::ProgressBar> barImage;
    Handle<Label> detailText;
    Handle<Node> gouObj;  ///< The tick.
  };

  explicit AnimalTopCtrl(Widgets widgets) : ui_(std::move(widgets)) {}

  /// `curNum` is the amount just reported.
  void Init(AnimalTaskType type, int curNum, int need);
  void SetDetail(std::string_view detail, int need);

 private:
  void OnCreated() override;
  Task Present();

  Widgets ui_;
  int needCount = 0;
};

}  // namespace orvane
