#pragma once

#include "board/model/cell.h"
#include "engine/scene/node.h"

namespace orvane {

class GameControl;

/// The height that the top panel, and the bottom one, may take, in the panels' units.
inline constexpr float kPanelRoom = 260;

/// The bare board scene. The popup roots are added to the canvas after the level's own screen parts.
struct BoardStage {
  Node& canvas;
  /// Covers the screen behind everything, and has no picture yet.
  Node& bg;
  /// Covers the screen too, but its children work in 720 x 1440. The top and bottom panels are added here.
  Node& panels;
  /// The board area, in the same units: what slides in and is hidden. It follows `panels`, so that effects, fly-ins
  /// and the tutorial overlay are drawn over them.
  Node& gamePanel;
  /// Its only child, at scale 1: what is scaled to fit a tall screen. The board leaves kPanelRoom free at each end.
  Node& gameRoot;
};

/// Adds the background, music, panels, intro and skip panel to the board scene, and hands their widgets to the board.
void BuildLevelScreen(GameControl& board, const BoardStage& stage);
/// Gives a cell the catcher, under `m_boardLayer`, that takes the tap of an aimed booster.
void AddTapCatcher(GameControl& board, Cell cell);

}  // namespace orvane
