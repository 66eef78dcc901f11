/*
 * Builds the debug menu and the strip of board toggles. The menu takes its buttons from
 * TestMode::Items and leaves their clicks to TestMode, while the strip binds its own clicks to
 * EditorControl.
 */
#include "foundation/kit/kit.h"
#include "foundation/popups/base_ui.h"
#include "tools/debug/editor_control.h"
#include "tools/debug/test_mode.h"

namespace orvane {

void BuildTestMode(Node& root) {
  const auto area = kit::DesignArea(Built(root).Fill(), "area");
  const auto panel = kit::Panel(area, "panel", kit::Matte(kit::kPaper, 48)).At(-80, 60).Size(860, 1240);
  panel.node().Add<SwallowTouch>();
  // Two columns centred at -200 and 200, each 390 wide, reach from -395 to 395; the one line that
  // spans both is therefore 790 wide.
  const auto readout = [&](std::string_view name, float x, float y, float width = 390) {
    return kit::Text(panel, name, kit::kHeading.Sized(40).Left()).At(x, y).Size(width, 56);
  };
  // Three columns of 264 with two gaps of 12 make 816, the width of the input field above. The
  // twenty items fill seven rows, 7 * 100 + 6 * 16 = 796 high.
  const auto buttons = kit::Cells(panel, "buttons", {264, 100}, 3, {12, 16}).At(0, -170);
  for (const TestMode::Item& item : TestMode::Items())
    kit::TextButton(buttons, item.button, item.text, kit::kSky).Size(264, 100);

  root.Add<TestMode>(TestMode::Widgets{
      .timeScaleText = readout("timeScaleText", 200, 550),
      .levelText = readout("levelText", -200, 550),
      .createSpecialText = readout("createSpecialText", -200, 488),
      .moveSubText = readout("moveSubText", 0, 426, 790),
      .skillText = readout("skillText", 200, 488),
      .levelInput = kit::Field(panel, "levelInput", "Level, or share in percent").At(0, 316).Size(816, 100),
  });
}

void BuildEditorControl(Node& root) {
  // The component comes first because every button's click is bound to it.
  auto& control = root.Add<EditorControl>();
  const auto row = kit::Row(Built(root).Anchor(anchor::kTop).At(0, -30), "buttons", 8);
  const auto add = [&](std::string_view name, Wording text, void (EditorControl::*on_click)()) {
    kit::TextButton(row, name, std::move(text), kit::kMuted).Size(170, 54)->OnClick(&control, on_click);
  };
  add("targetBtn", "Targets", &EditorControl::OnTargetEvent);
  add("toolsBtn", "Tools", &EditorControl::OnSettingEvent);
  add("hideBgBtn", "Background", &EditorControl::OnHideBgEvent);
  add("hideBoradBtn", "Outline", &EditorControl::OnHideBoradEvent);
}

}  // namespace orvane
