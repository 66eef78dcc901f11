#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace orvane {

/// The base of a popup's behaviour. Its panel, the child "bg", pops in and out and shrinks on narrow screens; a tap
/// beside the panel closes it; and closing shows again the popup that opened it.
class BaseUI : public Component {
 public:
  /// Plays the button sound and closes. Only the first call counts.
  virtual void OnCloseEvent();

  void ShowUiAni(NodeRef panel, double delay, float panel_scale);
  void HideUiAni(NodeRef panel, double delay, float panel_scale);

  /// Opens another popup beside this one, which hides until that one closes.
  template <class Popup = BaseUI>
  Popup& OpenInstead(std::string_view path) {
    auto& popup = Spawn<Popup>(path, node().parent());
    popup.preObj = node();
    node().Hide();
    return popup;
  }

  /// The popup that opened this one and hid itself.
  Handle<Node> preObj;
  /// The panel's scale at rest.
  float scale = 1;
  Handle<Node> bg;
  bool enableUiAni = true;
  /// Whether a tap beside the panel closes the popup.
  bool isPointer = true;
  bool isClosing = false;

 protected:
  /// A popup that overrides one of these calls this one first.
  void OnCreated() override;
  void OnShown() override;

 private:
  void CloseAtOnce();
};

/// Takes the taps on its node, so that they reach nothing behind or around it.
class SwallowTouch : public Component {
 protected:
  void OnAttached() override;
};

}  // namespace orvane
