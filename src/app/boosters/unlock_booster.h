#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// Gives a pack of the in-level booster that the last level introduced.
class UnlockBooster : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/UnlockBooster";

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<Button> m_okBtn;
    Handle<Image> m_iconImage;
    Handle<Label> m_titleText;
    Handle<Label> m_detailText;
  };

  explicit UnlockBooster(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Grants the pack at once. `index` is 0 for the hammer to 3 for the dice.
  void InitTool(int index);

 private:
  void OnStarted() override;
  void OnCloseEvent2();

  Widgets ui_;
  int m_index = 0;
};

void BuildUnlockBooster(Node& root);

}  // namespace orvane
