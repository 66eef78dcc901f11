/*
 * Runs the settings popup with two components: SettingLayer scales the frame in and destroys it on
 * closing, while SettingPage handles the switches and links. The switches' state lives in
 * AudioManger and is not copied here; ShowSwitches reads it back after a press.
 */
#include "app/settings/setting_layer.h"

#include "app/profile/setting_name.h"
#include "app/settings/language_layer.h"
#include "app/settings/notices.h"
#include "engine/catalog/catalog.h"
#include "engine/platform/device.h"
#include "foundation/adverts/sdk_api_tool_class.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

/// The hidden way into the debug mode, in a game that has the tools.
constexpr std::string_view kDebugTap = "tools/DebugTap";

void ShowSwitch(const Handle<Button>& button, bool on) {
  button->node().Child("off").SetActive(!on);
  kit::SetTone(button, on ? kit::kGo : kit::kMuted);
}

}  // namespace

void SettingLayer::OnStarted() {
  const float fit = ScreenFitScale();
  // Both scales carry the screen's fit: with a fit of 0.9 they are 0.72 and 0.9.
  Utils::PopScale4(node().Child("bg"), 0.8f * fit, fit, 0.2);
  closeBtn->OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    node().Destroy();
  });
}

void SettingPage::OnStarted() {
  // Does not go through OnPress, so this switch plays no button sound.
  ui_.musicBtn->OnClick(this, [this] {
    AudioManger::SetMusic(!AudioManger::isMusic());
    ShowSwitches();
  });
  OnPress(ui_.soundBtn, [] { AudioManger::SetSound(!AudioManger::isSound()); });
  OnPress(ui_.hintBtn, [] { AudioManger::SetHint(!AudioManger::isHint()); });
  OnPress(ui_.changeNameBtn, [] { OpenPopup(SettingName::kPath); });
  OnPress(ui_.languageBtn, [] { OpenPopup(LanguageLayer::kPath); });
  OnPress(ui_.contactBtn, [] { OpenPopup(ContactUs::kPath); });
  OnPress(ui_.privacyBtn, [] { SDKApiToolClass::Instance().PrivacyPolicy(); });
  ui_.versionText->SetText(Tr("version") + Device::Instance().app_version);
  // Spawned only if the catalogue holds the layout, so a game without the tools skips it.
  if (Catalog::Instance().FindLayout(kDebugTap)) Spawn(kDebugTap, ui_.versionText);
  ShowSwitches();
}

// Refreshes all three switches after any action, so a new toggle needs no redraw of its own; for
// the links this changes nothing.
void SettingPage::OnPress(const Handle<Button>& button, Callback action) {
  button->OnClick(this, [this, action = std::move(action)] {
    AudioManger::PlayButtonSound();
    action();
    ShowSwitches();
  });
}

void SettingPage::ShowSwitches() {
  ShowSwitch(ui_.musicBtn, AudioManger::isMusic());
  ShowSwitch(ui_.soundBtn, AudioManger::isSound());
  ShowSwitch(ui_.hintBtn, AudioManger::isHint());
}

}  // namespace orvane
