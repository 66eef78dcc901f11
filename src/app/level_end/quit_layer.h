#pragma once

#include "app/level_end/giving_up.h"
#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// Asks whether the player really wants to leave the level, which counts as a loss.
class QuitLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/QuitLayer";

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> quitBtn;
    GiveUpPanels panels;
  };

  explicit QuitLayer(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void OnQuitClick();

  Widgets ui_;
};

void BuildQuitLayer(Node& root);

}  // namespace orvane
