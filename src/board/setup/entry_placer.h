#pragma once

#include <string_view>
#include <vector>

#include "board/game_control.h"
#include "board/scene/object_look.h"

namespace orvane {

/// One entry of a level file on its way onto the board. Each check that fails reports the entry.
class EntryPlacer {
 public:
  /// Calls `place` for each entry whose cell is on the board. `list` names the file's member.
  static void PlaceAll(GameControl& board, std::string_view list, const std::vector<ObjElement>& entries,
                       void (*place)(const EntryPlacer&));

  bool Require(bool condition, std::string_view complaint) const;
  bool RequireLevel(int max) const {
    return Require(entry.level >= 1 && entry.level <= max, "its level is out of range");
  }
  bool RequireType(int max) const { return Require(entry.type >= 1 && entry.type <= max, "its type is out of range"); }
  /// All these cells are on the board, and hold neither an obstacle nor a piece.
  bool RequireRoom(const CellRange& cells) const;
  /// The colour with that number, or for any other number one of the level's colours.
  PieceColor ColorOrAny(int code) const;

  /// An object on the entry's cell.
  template <class T>
  T& Make(NodeRef layer) const {
    return MakeBoardObject<T>(layer, cell);
  }
  /// The same for an obstacle, which also takes these cells of the grid. Null when there is no room for it.
  template <class T>
  T* Occupy(NodeRef layer, const CellRange& cells) const {
    if (!RequireRoom(cells)) return nullptr;
    T& obstacle = Make<T>(layer);
    obstacle.SetCell(cell);
    for (Cell covered : cells) board.Obstacle_Arr[covered] = obstacle;
    return &obstacle;
  }

  GameControl& board;
  std::string_view list;
  const ObjElement& entry;
  Cell cell;
};

}  // namespace orvane
