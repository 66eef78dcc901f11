#include "board/setup/tile_groups.h"

#include <string>

#include <fmt/core.h>

#include "board/game_control.h"
#include "board/layers/random_ice_crack.h"
#include "board/obstacles/small/group_members.h"
#include "board/scene/object_look.h"
#include "board/scene/shown_places.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

struct FramePictures {
  /// Followed by a digit for each of the neighbours below, left, above and right: 1 where the group goes on.
  std::string_view tiles;
  /// The inside of a bend, at the cell's top right.
  std::string_view bend;
};

constexpr FramePictures kCupboard{"matches/cup/cupboard_", "matches/cup/bend"};
constexpr FramePictures kIceSheet{"matches/ice/ice_broad_", "matches/ice/bend"};

Node& AddFrame(GameControl& board, const Grid<int>& groups, Cell cell, const FramePictures& pictures) {
  const auto joins = [&](Cell step) { return groups.ValueOr(cell + step) == groups[cell]; };
  const std::string tile = fmt::format("{}{:d}{:d}{:d}{:d}", pictures.tiles, joins(kStepDown), joins(kStepLeft),
                                       joins(kStepUp), joins(kStepRight));
  Node& frame = AddObjectPicture(board.m_obstacleRoot, "frame", tile).At(board.GetPoint(cell)).node();
  frame.SetScale(BoardShownPlaces().frameScale);  // The tiles are drawn larger than a cell.
  frame.SendToBack();
  for (Cell corner : {Cell{1, 1}, Cell{-1, 1}, Cell{1, -1}, Cell{-1, -1}}) {
    if (joins({corner.r, 0}) && joins({0, corner.c}) && !joins(corner)) {
      AddObjectPicture(frame, "bend", pictures.bend).node().SetScale(corner.ToVec());
    }
  }
  return frame;
}

LittleObstacle& AddMember(GameControl& board, Cell cell) {
  LittleObstacle& member = MakeBoardObject<LittleObstacle>(board.m_obstacleRoot, cell);
  board.Obstacle_Arr[cell] = member;
  return member;
}

/// Takes out of their groups the cells that something else has taken. Ice goes before a cup.
void DropTakenCells(GameControl& board) {
  for (Cell cell : board.cells()) {
    const auto drop = [&](Grid<int>& groups, ObstacleKind kind) {
      if (groups[cell] <= 0) return;
      board.ReportBadEntry("objObstacles", {.kind = FileCodeOf(kind), .type = groups[cell], .x = cell.r, .y = cell.c},
                           "its cell is taken");
      groups[cell] = 0;
    };
    const bool taken = board.Obstacle_Arr[cell] || board.Element_Arr[cell];
    if (taken || board.m_iceGrouds[cell] > 0) drop(board.m_cupGrouds, ObstacleKind::kCup);
    if (taken) drop(board.m_iceGrouds, ObstacleKind::kIce);
  }
}

}  // namespace

void PlaceTileGroups(GameControl& board) {
  DropTakenCells(board);
  for (Cell cell : board.cells(Scan::kColumnsUp)) {
    if (const int group = board.m_cupGrouds[cell]; group > 0) {
      board.m_cupBroad[cell] = AddFrame(board, board.m_cupGrouds, cell, kCupboard);
      AddMember(board, cell).InitCup(cell, group);
    }
    if (const int group = board.m_iceGrouds[cell]; group > 0) {
      board.m_iceBroad[cell] = AddFrame(board, board.m_iceGrouds, cell, kIceSheet);
      board.m_iceBroad[cell]->AddChild("crack").Add<RandomIceCrack>();
      AddMember(board, cell).InitIcetorpedo(cell, group);
    }
  }
}

}  // namespace orvane
