/*
 * Walks a list of level entries and passes those with a cell on the board to a placing function.
 * The checks go through Require, which reports a failure and returns the condition, so that
 * callers can chain them.
 */
#include "board/setup/entry_placer.h"

#include "board/game_control.h"

namespace orvane {

void EntryPlacer::PlaceAll(GameControl& board, std::string_view list, const std::vector<ObjElement>& entries,
                           void (*place)(const EntryPlacer&)) {
  for (const ObjElement& entry : entries) {
    const EntryPlacer placer{board, list, entry, entry.cell()};
    if (placer.Require(board.CheckAvail(placer.cell), "its cell is outside the board")) place(placer);
  }
}

bool EntryPlacer::Require(bool condition, std::string_view complaint) const {
  if (!condition) board.ReportBadEntry(list, entry, complaint);
  return condition;
}

bool EntryPlacer::RequireRoom(const CellRange& cells) const {
  for (Cell covered : cells) {
    // This comes before the grids are read at the cell. The first failure ends the walk, so an
    // entry is reported once.
    if (!Require(board.CheckAvail(covered), "it reaches outside the board")) return false;
    if (!Require(!board.Obstacle_Arr[covered] && !board.Element_Arr[covered], "a cell of it is taken")) return false;
  }
  return true;
}

PieceColor EntryPlacer::ColorOrAny(int code) const {
  const PieceColor color = ColorFromCode(code);
  // An entry with an unknown colour is reported but still gets a usable one.
  return Require(color != PieceColor::kNone, "it names a colour that does not exist") ? color : board.GetBoxType2();
}

}  // namespace orvane
