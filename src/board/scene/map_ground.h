#pragma once

#include <span>
#include <vector>

#include "board/model/grid.h"
#include "engine/scene/node.h"

namespace orvane {

/// The sets of outline tiles. Jam lies under the pieces, its edge too, so that each keeps its own colour and none
/// loses a part to the edge.
enum class GroundStyle { kBoard, kJam, kCarpet };

/// One tile of an outline. Its code's last digit picks the picture, and the tens mirror and turn it.
class Ground : public Component {
 public:
  explicit Ground(GroundStyle style) : style_(style) {}
  /// Dresses the tile for `type`.
  void Init();

  int type = 0;

 private:
  GroundStyle style_;
};

/// Draws an area and its edge as tiles on the corners of the cells, centred on its node: the board, its jam or its
/// carpet.
class MapGround : public Component {
 public:
  explicit MapGround(GroundStyle style) : style_(style) {}

  /// Draws stored outline codes for `w` by `h` cells, top row first.
  void setData(int w, int h, std::span<const int> codes);
  /// Shows the outline, and draws it around the true cells.
  void JihuoBorad(const Grid<bool>& cells);

 private:
  void AddLip();

  GroundStyle style_;
  Cell size_;
  std::vector<Handle<Ground>> m_grassList;
};

}  // namespace orvane
