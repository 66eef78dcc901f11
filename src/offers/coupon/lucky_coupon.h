#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

class EraseHandler;

/// The scratch card, which hides a bonus on the next purchase of coins.
class LuckyCoupon : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/NewView/ScratchLayer";

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> useBtn;
    Handle<EraseHandler> eraseImage;
    Handle<Node> handObj;
    Handle<Label> couponText;
    /// Stands where the use button will be.
    Handle<Node> hint;
  };

  explicit LuckyCoupon(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void OnEraseFinishEvent();
  void OnUseEvent();

  Widgets ui_;
  float couponNum = 0;
};

void BuildLuckyCoupon(Node& root);

}  // namespace orvane
