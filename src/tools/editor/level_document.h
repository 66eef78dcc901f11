#pragma once

#include <map>
#include <optional>
#include <vector>

#include "board/model/grid.h"
#include "board/model/map_data.h"

namespace orvane {

/// The layer that a brush paints. From BOX on, each is an entry of the object configuration.
enum class ObjectType { TP = -1, BORAD, BOX, OBSTACLE, FLOOR, BIGOBSTACLE, RUBBER, CAGE, PaoPao, GRASS, ICE, SETUP };

/// The board that is being edited: its codes, its outline, and at most one object of each layer on a cell.
class LevelDocument {
 public:
  static constexpr int kMostColumns = 9;
  static constexpr int kMostRows = 11;
  static constexpr int kFewestCells = 1;

  LevelDocument(int width, int height);
  /// Places a file's objects one by one, so of two that conflict the later stays. The file must have no Problem.
  explicit LevelDocument(const MapData& level);

  /// What keeps a file from being opened, for the log; nothing when it can be.
  static std::optional<std::string> Problem(const MapData& level);

  int width() const { return BoradData.width(); }
  int height() const { return BoradData.height(); }
  /// Rows from the top.
  CellRange cells() const { return BoradData.cells(Scan::kRowsDown); }
  CellCode code(Cell cell) const { return BoradData[cell]; }
  const std::vector<int>& outline() const { return GroundDataList; }
  /// In the order of cells().
  std::vector<ObjElement> objects(ObjectType layer) const;

  void PaintCode(Cell cell, CellCode code);
  /// Puts `object` on its cell, in place of what cannot share that cell with it.
  void Place(ObjectType layer, ObjElement object);
  void Delete(ObjectType layer, Cell cell);

  /// A level with this board, whose moves, targets and creators are still to be set.
  MapData ToLevel() const;

 private:
  std::optional<ObjElement>& Slot(ObjectType layer, Cell cell) { return layers_.at(layer)[cell]; }
  /// Null for an exit, which has no number.
  int* MarkCounter(int mark_type);

  Grid<CellCode> BoradData;
  std::vector<int> GroundDataList;
  std::map<ObjectType, Grid<std::optional<ObjElement>>> layers_;
  int m_tpDownIndex = 0;
  int m_tpUpIndex = 0;
};

}  // namespace orvane
