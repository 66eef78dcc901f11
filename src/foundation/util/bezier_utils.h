#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace orvane {

/// The curved paths of flying objects, for MoveAlong.
struct BezierUtils {
  static constexpr int kPointCount = 50;

  static Vec2 Bezier2(Vec2 start, Vec2 control, Vec2 end, float t);
  static Vec2 Bezier3(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t);

  /// A path leaves out its start, and its last point is `end`.
  static std::vector<Vec2> Bezier2Path(Vec2 start, Vec2 control, Vec2 end);
  static std::vector<Vec2> Bezier3Path(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
  /// Does nothing.
  static void DoAnim() {}
};

}  // namespace orvane
