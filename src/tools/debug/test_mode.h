#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/text_field.h"

namespace orvane {

/// The debug menu, inside a level's settings. It hides itself while the debug mode is off.
class TestMode : public Component {
 public:
  struct Widgets {
    Handle<Label> timeScaleText;
    Handle<Label> levelText;
    Handle<Label> createSpecialText;
    Handle<Label> moveSubText;
    Handle<Label> skillText;
    Handle<TextField> levelInput;
  };

  struct Item {
    const char* button;
    const char* text;
    void (*run)(TestMode& menu);
  };

  explicit TestMode(Widgets widgets) : ui_(std::move(widgets)) {}

  /// The layout gives each a button of that name.
  static std::span<const Item> Items();

 private:
  void OnCreated() override;
  void OnShown() override;
  void SetSpeedStep(int step);
  std::optional<int> TypedNumber() const;

  Widgets ui_;
  int index = 0;
};

void BuildTestMode(Node& root);
/// The strip of four buttons that hide parts of the board screen.
void BuildEditorControl(Node& root);

}  // namespace orvane
