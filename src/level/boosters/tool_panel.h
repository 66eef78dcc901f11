#pragma once

#include "board/model/cell.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orvane {

/// Dims the screen around the board while a booster is selected, and explains it. A tap on it drops the selection.
class ToolPanel : public Component {
 public:
  struct Widgets {
    Handle<Node> m_toolLight;
    Handle<Image> m_icon;
    Handle<Label> m_title;
    Handle<Label> m_detailText;
    Handle<Button> shuffleBtn;  ///< Its parent is shown only for the dice.
  };

  explicit ToolPanel(Widgets widgets) : ui_(std::move(widgets)) {}

  void SetLightPos(Vec2 world_position) { ui_.m_toolLight->SetWorldPosition(world_position); }
  /// `index` is the booster's place on the bar.
  void SetTitle(int index);
  void SetCancellable(bool cancellable) { node().Get<Button>().SetEnabled(cancellable); }

 private:
  void OnCreated() override;

  Widgets ui_;
};

/// Covers one cell, and reports the tap that aims a booster at it.
class Board : public Component {
 public:
  explicit Board(Cell cell) : row(cell.r), col(cell.c) {}

  int row;
  int col;

 private:
  void OnAttached() override;
};

}  // namespace orvane
