#pragma once

#include <span>
#include <utility>
#include <vector>

#include "board/model/grid.h"
#include "engine/scene/node.h"

namespace orvane {

/// The sets of outline tiles. Jam comes in two, both under the pieces, so that each keeps its own colour and none is
/// cut by the edge: its body, and over it its rim and gloss.
enum class GroundStyle { kBoard, kJam, kCarpet, kJamBed };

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
  /// Another layer drawn from the same outline, lower in the board; it follows every change of this one.
  void SetUnderlay(Handle<MapGround> underlay) { underlay_ = std::move(underlay); }

 private:
  void AddLip();

  GroundStyle style_;
  Handle<MapGround> underlay_;
  Cell size_;
  std::vector<Handle<Ground>> m_grassList;
};

}  // namespace orvane
