#pragma once

#include <array>
#include <span>

#include "engine/core/geometry.h"

namespace orvane {

struct Corner {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// A triangle or quadrilateral that can be cut down, with its texture coordinates and colours following.
class ConvexPolygon {
 public:
  explicit ConvexPolygon(std::span<const Corner> corners);

  /// Keeps the side of the line through `point` that `normal` points to.
  void CutAt(Vec2 point, Vec2 normal);
  void CutTo(const Rect& rect);
  std::span<const Corner> corners() const { return {corners_.data(), count_}; }

 private:
  /// Each cut adds at most one corner.
  static constexpr size_t kMostCorners = 12;

  std::array<Corner, kMostCorners> corners_;
  size_t count_;
};

}  // namespace orvane
