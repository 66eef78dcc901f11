/*
 * Builds the settings menu of a level: a gear button, four hidden buttons stacked above it, and a
 * dimming layer in the overlay that starts hidden too. The finished widgets and the two roots go
 * to one SettingCtrl2.
 */
#include "foundation/kit/kit.h"
#include "level/screen/setting_ctrl2.h"

namespace orvane {
namespace {

// Place 0 is the gear's own spot, so callers count from 1. Place 4 lands at y = 528, and the step
// of 132 leaves 20 units between buttons 112 high.
Built<Button> MenuButton(Node& menu, std::string_view name, std::string_view icon, int place, const kit::Tone& tone) {
  return kit::RoundButton(menu, name, icon, tone).At(0, 132 * place).Size(108, 112).Hidden();
}

Built<Button> SwitchButton(Node& menu, std::string_view name, std::string_view icon, int place) {
  const auto button = MenuButton(menu, name, icon, place, kit::kGo);
  kit::Picture(button, "off", "level/switched_off").At(0, 4).Size(84);
  return button;
}

}  // namespace

void BuildLevelSettings(Node& holder, Node& overlay) {
  Node& shade = overlay.AddChild("blackLayer");
  kit::Backdrop(shade, 0.65f);
  Button& shade_button = shade.Add<Button>();
  shade_button.SetSquashes(false);
  shade.Hide();

  Node& menu = holder.AddChild("setting");
  menu.Add<SettingCtrl2>(SettingCtrl2::Widgets{
      .m_blackLayer = shade_button,
      .m_settingBtn = kit::RoundButton(menu, "settingBtn", "icons/gear", kit::kTitle).Size(116, 120),
      .m_soundBtn = SwitchButton(menu, "soundBtn", "level/sound", 1),
      .m_musicBtn = SwitchButton(menu, "musicBtn", "level/music", 2),
      .m_hitBtn = SwitchButton(menu, "hitBtn", "level/vibration", 3),
      .m_quitBtn = MenuButton(menu, "quitBtn", "level/quit", 4, kit::kAlert),
      .m_parentRoot = holder,
      .m_canvasRoot = overlay,
  });
}

}  // namespace orvane
