#pragma once

#include <utility>
#include <vector>

#include "board/model/cell.h"
#include "board/model/grid.h"
#include "engine/scene/component.h"

namespace orvane {

struct BoardGrids;
class Element;

/// Gives the dark rim to each plain piece that lies in honey, and takes it from one that leaves the honey or that the
/// honey leaves, once a frame after the pieces have moved. Honey's sheet and edge lie under the pieces, so that none
/// loses a part to the edge; over them, in `glazes`, the layer over the pieces, obstacles, cages and roofs, each cell
/// of honey that no curtain hides wears a glaze of it, so that whatever lies in honey reads as stuck in it. It looks
/// only at the cells under honey and at the pieces and glazes that it has shown, so a board without honey costs one
/// look at each cell's honey flag.
class HoneyRims : public Component {
 public:
  explicit HoneyRims(Handle<Node> glazes) : glazes_(std::move(glazes)) {}

  void Refresh(const BoardGrids& board);

 private:
  void GlazeCells(const BoardGrids& board);
  /// Hides the glaze of the cell, if any, and keeps it for another.
  void Spare(Cell cell);
  /// Gives the cell's glaze the picture for what it holds: an obstacle wears a thicker one. `anew`: whatever it showed.
  void Dress(const BoardGrids& board, Cell cell, bool anew);

  std::vector<Handle<Element>> rimmed_;
  Handle<Node> glazes_;
  /// The cells that wear a glaze, and the glaze of each; a glaze that no cell needs waits in `spare_`.
  std::vector<Cell> glazed_;
  Grid<Handle<Node>> glaze_at_;
  Grid<bool> over_obstacle_;
  std::vector<Handle<Node>> spare_;
};

}  // namespace orvane
