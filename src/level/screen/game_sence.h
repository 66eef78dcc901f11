#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/ui/image.h"

namespace orvane {

/// The intro of a level: dresses the screen, slides the panels in, and hands over to the placement of the boosters.
class GameSence : public Component {
 public:
  struct Widgets {
    Handle<Node> canvas;
    Handle<Image> bg;
    Handle<Node> gamePanel;
    Handle<Node> targetPanel;
    Handle<Node> toolPanel;
  };

  explicit GameSence(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void OnDestroyed() override;
  /// A new window size moves the panels, so the effects' window follows them.
  void OnLayout() override;
  /// Asks for the special pieces' pictures a few frames after the level's first one, under the loading cover.
  Task ReadSpecialPicturesSoon();
  /// The loading cover has gone.
  void OnCompleteEvent();
  /// Once the panels are in, the board's effects pass under them.
  void KeepEffectsOffThePanels();
  void GotoBringTool();
  void HideGameSceneArea();

  Widgets ui_;
  bool panels_in_ = false;
};

/// Shrinks the panels and the board on a screen that is taller than 1:2, and lowers the board with the tray, again
/// whenever the window changes shape.
/// It comes before GameSence on the canvas, so that the effects' window is worked out from the new sizes.
class UIAdaptor : public Component {
 public:
  struct Widgets {
    Handle<Node> topBg;
    Handle<Node> gameRoot;
    Handle<Node> toolBg;
  };

  explicit UIAdaptor(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnStarted() override;
  void OnLayout() override { Fit(); }
  void Fit();

  Widgets ui_;
};

}  // namespace orvane
