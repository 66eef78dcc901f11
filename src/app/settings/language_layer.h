#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// The language chooser. Confirming loads the home scene anew, in the language that is ticked.
class LanguageLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/LanguageLayer";

  struct Widgets {
    Handle<Button> closeBtn;
    Handle<Button> okBtn;
    /// In the order of the language ids, each with a child "tick".
    std::vector<Handle<Button>> languages;
  };

  explicit LanguageLayer(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void Pick(int language);
  void Confirm();

  Widgets ui_;
  int id = 0;
};

void BuildLanguageLayer(Node& root);

}  // namespace orvane
