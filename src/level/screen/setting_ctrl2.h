#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace orvane {

/// The gear of a level, and the menu that slides out above it: sound, music, vibration and quit.
class SettingCtrl2 : public Component {
 public:
  struct Widgets {
    Handle<Button> m_blackLayer;
    Handle<Button> m_settingBtn;
    // Each switch has a child "off", which strikes it through.
    Handle<Button> m_soundBtn;
    Handle<Button> m_musicBtn;
    Handle<Button> m_hitBtn;
    Handle<Button> m_quitBtn;
    Handle<Node> m_parentRoot;
    /// Over the board. It holds the dark layer, the open menu and the quit confirmation.
    Handle<Node> m_canvasRoot;
  };

  explicit SettingCtrl2(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void WireSwitch(const Handle<Button>& button, bool (*is_on)(), void (*set)(bool));
  void SettingClick();
  void OnBlackLayerClick();
  void OnQuitClick();
  void Open();
  void Close();
  /// From the gear upwards.
  std::array<Handle<Button>, 4> menu() const { return {ui_.m_soundBtn, ui_.m_musicBtn, ui_.m_hitBtn, ui_.m_quitBtn}; }

  Widgets ui_;
  bool isClick = false;  ///< The menu is opening or closing.
  bool isShow = false;
};

/// Adds the gear to `holder`, in the panels' units, and its dark layer to `overlay`, which covers the canvas.
void BuildLevelSettings(Node& holder, Node& overlay);

}  // namespace orvane
