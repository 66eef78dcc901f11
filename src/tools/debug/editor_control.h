#pragma once

#include "engine/scene/node.h"

namespace orvane {

/// Shows and hides parts of the board screen while a level is being looked at. It changes nothing in the game.
class EditorControl : public Component {
 public:
  void OnTargetEvent();
  void OnSettingEvent();
  /// The first press shows the background, and so changes nothing.
  void OnHideBgEvent();
  void OnHideBoradEvent();

 private:
  bool isHideBg = false;
};

}  // namespace orvane
