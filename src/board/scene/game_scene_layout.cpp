#include "board/scene/game_scene_layout.h"

#include "board/game_control.h"
#include "board/pieces/honey_rims.h"
#include "board/scene/map_ground.h"
#include "board/scene/update_manager.h"
#include "engine/animation/rig.h"
#include "engine/scene/screen.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/game_config.h"
#include "level/level_screen.h"

namespace orvane {
namespace {

constexpr float kPanelScale = kCanvasHeight / ConfigData::designHeight;
// Nine cells are as wide as the screen, so the board gives way to its frame.
constexpr float kBoardScale = 0.955f;

/// Covers its parent, with children that work in the panels' units.
Node& AddPanelSpace(Node& canvas) {
  const Vec2 reach = Vec2(0.5f / kPanelScale);
  Node& space = Group(canvas, "Panels").Scale(kPanelScale).node();
  space.SetAnchors(anchor::kCentre - reach, anchor::kCentre + reach);
  return space;
}

void AddBoardLayers(BoardWidgets& widgets, Node& game_root) {
  const auto board = Group(game_root, "board").Scale(kBoardScale);
  widgets.m_mapGround = Group(board, "mapGround")->Add<MapGround>(GroundStyle::kBoard);
  widgets.m_grassGround = Group(board, "grassGround").Hidden()->Add<MapGround>(GroundStyle::kCarpet);
  widgets.m_floorRoot = Group(board, "floorRoot");
  // Honey's sheet lies under the pieces, its edge too: a rocket in honey reaches past its cell, and no part of it is
  // lost. Its glaze lies over them.
  widgets.m_jamGround = Group(board, "jamGround").Hidden()->Add<MapGround>(GroundStyle::kJam);
  widgets.m_elementRoot = Group(board, "elementRoot");
  widgets.m_obstacleRoot = Group(board, "obstacleRoot");
  widgets.m_cageRoot = Group(board, "cageRoot");
  // Over all that a cell holds, as honey is its top layer after a curtain: its glaze, which keeps to its cell.
  Group(board, "jamGlaze");
  widgets.m_boardLayer = Group(board, "boardLayer");
  // Effects are drawn in a window that the level narrows to the room between its panels once they are in place.
  widgets.m_actionWindow = Group(board, "actionWindow");
  widgets.m_ActionRoot = Group(widgets.m_actionWindow, "actionRoot");
  widgets.m_targetRoot = Group(board, "targetRoot");
}

}  // namespace

void BuildGameScene(Node& root) {
  GameControl& board = root.Add<GameControl>();
  UpdateManager& pieces = root.Add<UpdateManager>();
  Node& canvas = *Group(root, "Canvas").Fill();
  Node& bg = *Group(canvas, "bg").Fill();
  Node& space = AddPanelSpace(canvas);
  Node& panels = *Group(space, "bars").Fill();
  Node& game_panel = *Group(space, "gamePanel");
  Node& game_root = *Group(game_panel, "gameRoot");
  AddBoardLayers(board, game_root);

  const Handle<HoneyRims> honey_rims = root.Add<HoneyRims>(game_root.Child("board").Child("jamGlaze"));
  pieces.AfterEachPass([honey_rims, board = Handle<GameControl>(board)] {
    if (honey_rims && board) honey_rims->Refresh(*board);
  });
  BuildLevelScreen(board, {canvas, bg, panels, game_panel, game_root});
  AddPopupRoots(canvas);
}

// The background shows through a hole, and new pieces hide themselves while they are in one.
void BuildHoleMask(Node& root) { root.SetSize({kCellSize, kCellSize}); }

void BuildExitMark(Node& root) {
  kit::Picture(root, "arrow", "ground/exit").At(0, -kCellSize / 2 - 3).Size(34);
  root.Add<Rig>().Define("idle", clips::Float("arrow", 3, 1.2)).Loop("idle");
}

}  // namespace orvane
