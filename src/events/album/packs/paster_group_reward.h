#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "foundation/kit/controls.h"

namespace orvane {

/// Pays a completed set's reward as it opens, and celebrates it until a tap.
class PasterGroupReward : public Component {
 public:
  static constexpr std::string_view kPath = "Prefabs/PasterGroupReward";

  struct Widgets {
    Handle<Node> titleObj;
    Handle<Node> itemObj;
    Handle<Image> iconImage;
    Handle<Label> detailText;
    Handle<kit::ProgressBar> barImage;
    Handle<Node> gouObj;
    Handle<Node> rewardText;
    Handle<Node> rewardRoot;
    Handle<Node> tapObj;
  };

  explicit PasterGroupReward(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Under the popup root.
  static void Open(int group, Callback on_closed = {});
  void InitUi(int groupIndex, Callback action);

 private:
  void OnStarted() override;
  Task Celebrate();
  Task Close();

  Widgets ui_;
  Callback callback;
  bool canTouch = false;
};

void BuildPasterGroupReward(Node& root);

}  // namespace orvane
