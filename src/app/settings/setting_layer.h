#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace orvane {

/// The frame of the home screen's settings, which goes at once when it is closed.
class SettingLayer : public Component {
 public:
  static constexpr std::string_view kPath = "UI/layer/SettingLayer";

  explicit SettingLayer(Handle<Button> close) : closeBtn(std::move(close)) {}

 private:
  void OnStarted() override;

  Handle<Button> closeBtn;
};

/// The music, sound and hint switches, the version, and the ways to the profile, the languages and the small print.
class SettingPage : public Component {
 public:
  /// Each switch has a child "off".
  struct Widgets {
    Handle<Button> musicBtn;
    Handle<Button> soundBtn;
    Handle<Button> hintBtn;
    Handle<Button> changeNameBtn;
    Handle<Button> languageBtn;
    Handle<Button> contactBtn;
    Handle<Button> privacyBtn;
    Handle<Label> versionText;
  };

  explicit SettingPage(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  /// The click sounds before the action, and so under the old setting.
  void OnPress(const Handle<Button>& button, Callback action);
  void ShowSwitches();

  Widgets ui_;
};

void BuildSettingLayer(Node& root);

}  // namespace orvane
