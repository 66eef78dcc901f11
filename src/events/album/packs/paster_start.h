#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// Announces the month's new album. Every way out opens the free starter pack, and then leads to the album's page.
class PasterStart : public BaseUI {
 public:
  static constexpr std::string_view kPath = "Prefabs/PasterStart";
  static constexpr int kStarterPack = 3;

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> startBtn;
  };

  explicit PasterStart(Widgets widgets) : ui_(std::move(widgets)) { isPointer = false; }

  void OnCloseEvent() override;

 private:
  void OnStarted() override;
  void GoToAlbum();

  Widgets ui_;
};

void BuildPasterStart(Node& root);

}  // namespace orvane
