/*
 * Builds the settings popup: a well with three switches, four link buttons below it and the
 * version text in the footer. SettingPage goes on the paper with these widgets, while SettingLayer
 * goes on the root, because it animates the root's child "bg" and destroys the whole popup.
 */
#include "app/settings/setting_layer.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

// One name yields the node, the picture and the text key: "music" gives musicBtn, settings/music
// and settings_music. The tilted bar must be called "off", as ShowSwitch looks it up.
Handle<Button> AddSwitch(NodeRef well, std::string_view name, float x) {
  const auto button = kit::RoundButton(well, fmt::format("{}Btn", name), fmt::format("settings/{}", name), kit::kGo);
  button.At(x, 34).Size(176);
  kit::Panel(button, "off", kit::Rimmed(kit::Flat(kit::kAlert.bottom, kit::kRound), kWhite, 5))
      .Size(180, 28)
      .At(0, 4)
      .Rotate(45);
  kit::Text(well, name, kit::kHeading.Sized(42), Key(fmt::format("settings_{}", name))).At(x, -98).Size(236, 60);
  return button;
}

}  // namespace

void BuildSettingLayer(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("settings_title"), .size = {920, 1300}, .footer = 130});
  const auto well = kit::Well(popup.paper, "switches").At(0, 325).Size(770, 310);
  const auto link = [&](int row, std::string_view name, std::string_view icon, std::string_view key, kit::Tone tone) {
    // Rows are 162 apart and 140 high, which leaves gaps of 22; row 3 sits at 70 - 486 = -416.
    return kit::IconTextButton(popup.paper, name, icon, Key(key), tone).At(0, 70 - 162 * row).Size(720, 140);
  };
  popup.paper->Add<SettingPage>(SettingPage::Widgets{
      .musicBtn = AddSwitch(well, "music", -250),
      .soundBtn = AddSwitch(well, "sound", 0),
      .hintBtn = AddSwitch(well, "hint", 250),
      .changeNameBtn = link(0, "changeNameBtn", "icons/pencil", "profile_title", kit::kReward),
      .languageBtn = link(1, "languageBtn", "settings/globe", "language_title", kit::kSky),
      .contactBtn = link(2, "contactBtn", "settings/letter", "contact_title", kit::kRose),
      .privacyBtn = link(3, "privacyBtn", "settings/privacy", "privacy_policy", kit::kTitle),
      .versionText = kit::Text(popup.footer, "versionText", kit::Outlined(42, kit::kFrame.lip)).Size(700, 60),
  });
  root.Add<SettingLayer>(popup.close);
}

}  // namespace orvane
