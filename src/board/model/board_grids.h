#pragma once

#include <optional>
#include <vector>

#include "board/model/cell_codes.h"
#include "board/model/grid.h"
#include "board/model/spawn_sequence.h"
#include "engine/core/handle.h"

namespace orvane {

class Cage;
class Element;
class Floor;
class MacaroonBg;
class Node;
class Obstacle;
class RoofItem;
class WeizhangObs;

/// What every cell of the board holds.
struct BoardGrids {
  /// Gives every grid this size, and empties it.
  void Allocate(int width, int height);

  bool CheckAvail(Cell cell) const { return ChessBoard_Arr.Contains(cell); }
  CellRange cells(Scan scan = Scan::kRowsUp) const { return {{}, Row_InMap, Col_InMap, scan}; }
  template <class Predicate>
  std::vector<Cell> CellsWhere(Predicate qualifies, Scan scan = Scan::kRowsUp) const {
    std::vector<Cell> found;
    for (Cell cell : cells(scan)) {
      if (qualifies(cell)) found.push_back(cell);
    }
    return found;
  }
  /// The centre of a cell, also of one outside the board, in the space that all board layers share.
  Vec2 GetPoint(Cell cell) const { return (cell.ToVec() + 0.5f - Vec2(Row_InMap, Col_InMap) / 2.f) * kCellSize; }

  // These are null, or false, outside the board. The pointers are for the current callback only.

  Element* PieceAt(Cell cell) const { return CheckAvail(cell) ? Element_Arr[cell].get() : nullptr; }
  Obstacle* ObstacleAt(Cell cell) const { return CheckAvail(cell) ? Obstacle_Arr[cell].get() : nullptr; }
  bool IsPlayable(Cell cell) const { return CheckAvail(cell) && ChessBoard_Arr[cell] == CellCode::kPlayable; }
  /// Playable, with neither a piece nor an obstacle.
  bool IsVacant(Cell cell) const { return IsPlayable(cell) && !Element_Arr[cell] && !Obstacle_Arr[cell]; }

  // These need a cell of the board.

  /// Under the top edge or a masked hole: where new pieces come in.
  bool IsEntryCell(Cell cell) const {
    return ChessBoard_Arr.ValueOr(cell.above(), CellCode::kMaskedHole) == CellCode::kMaskedHole;
  }
  bool IsCurtained(Cell cell) const { return Window_Arr[cell] > 0; }
  /// Under jam, a roof or a curtain: the piece there can neither match nor be picked.
  bool IsCovered(Cell cell) const { return JamBg_Arr[cell] || Roof_Arr[cell] || IsCurtained(cell); }
  /// Covered or caged: the piece there cannot be moved.
  bool IsLocked(Cell cell) const { return IsCovered(cell) || Cage_Arr[cell]; }
  /// A thrown item is about to take the cell.
  bool IsReserved(Cell cell) const { return Jump_Arr[cell] > Reservation::kFree; }

  int Row_InMap = 0;  ///< The width: the range of r.
  int Col_InMap = 0;  ///< The height: the range of c.

  Grid<CellCode> ChessBoard_Arr;
  Grid<Handle<Element>> Element_Arr;    ///< A falling piece holds the cell that it is moving into.
  Grid<Handle<Obstacle>> Obstacle_Arr;  ///< An obstacle of several cells stands in each of them.
  Grid<Reservation> Jump_Arr;

  // Layers.
  Grid<Handle<Floor>> Floor_Arr;
  Grid<Handle<Cage>> Cage_Arr;
  Grid<bool> JamBg_Arr;
  Grid<int> Window_Arr;  ///< The number of the curtain window over the cell, or 0.
  Grid<bool> Roof_Arr;
  Grid<Handle<RoofItem>> m_roofObjs;
  Grid<bool> GrassBg_Arr;  ///< The carpet.
  Grid<bool> GrassSp_Arr;  ///< Carpet that has counted already, or was there from the start.
  Grid<bool> NutEnd_Arr;   ///< The exits of chicks and monsters.

  // Groups. A group's number is 0 in the cells outside every group.
  Grid<int> m_cupGrouds;
  Grid<Handle<Node>> m_cupBroad;
  Grid<int> m_iceGrouds;
  Grid<Handle<Node>> m_iceBroad;
  Grid<Handle<MacaroonBg>> m_macaroonBgs;
  Grid<Handle<WeizhangObs>> m_weiZhang_Arr;  ///< At the bed curtain's anchor only.

  // The refill.
  Grid<SpawnerCode> Only_Arr;
  Grid<int> OnlySpecified_Arr;  ///< The items a spawner may still make, or its choice number; else kNoSpawnLimit.
  Grid<std::optional<CycleData>> CycleData_Arr;
  Grid<std::optional<DynamicData>> DynamicData_Arr;
  Grid<int> m_refillsAt;                    ///< The pieces brought in at each cell since the board last settled.
  std::optional<int64_t> m_refillingSince;  ///< The game time of the first of them, in ticks.

  // Aiming.
  Grid<bool> Guide_Arr;    ///< The cells that a tutorial step lets the player touch.
  Grid<int> FlyTarge_Arr;  ///< The hits a cell still needs, less the propellers on their way there; may be negative.
  Grid<int> Weight_Arr;    ///< What a carried rocket or TNT would gain at a cell.
};

}  // namespace orvane
