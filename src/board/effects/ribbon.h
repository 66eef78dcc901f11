#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace orvane {

class Painter;

struct RibbonPoint {
  Vec2 position{0, 0};
  float width = 0;
  Color color;
};

/// A band of light through the points, solid in its middle and fading to its edges.
void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points);

}  // namespace orvane
