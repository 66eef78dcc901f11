/*
 * Clips a convex polygon one straight line at a time, rebuilding its corner list in walking order;
 * a rectangle is four such cuts in turn.
 */
#include "engine/render/polygon.h"

#include <algorithm>

namespace orvane {

ConvexPolygon::ConvexPolygon(std::span<const Corner> corners) : count_(std::min(corners.size(), kMostCorners)) {
  std::copy_n(corners.begin(), count_, corners_.begin());
}

void ConvexPolygon::CutAt(Vec2 point, Vec2 normal) {
  const auto side = [&](const Corner& corner) { return glm::dot(corner.position - point, normal); };
  if (std::ranges::all_of(corners(), [&](const Corner& corner) { return side(corner) >= 0; })) return;

  const ConvexPolygon whole = *this;
  count_ = 0;
  const auto keep = [this](const Corner& corner) {
    if (count_ < kMostCorners) corners_[count_++] = corner;
  };
  for (size_t i = 0; i < whole.count_; ++i) {
    const Corner& from = whole.corners_[i];
    const Corner& to = whole.corners_[(i + 1) % whole.count_];
    if (side(from) >= 0) keep(from);
    if ((side(from) >= 0) == (side(to) >= 0)) continue;
    // The two ends lie on different sides here, so the divisor is not zero: 6 and -2 give t = 6 /
    // 8 = 0.75.
    const float t = side(from) / (side(from) - side(to));
    keep({from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t,
          Mix(from.color, to.color, t)});
  }
}

// A quadrilateral ends with at most 4 + 4 = 8 corners, within kMostCorners.
void ConvexPolygon::CutTo(const Rect& rect) {
  CutAt(rect.min, {1, 0});
  CutAt(rect.min, {0, 1});
  CutAt(rect.max, {-1, 0});
  CutAt(rect.max, {0, -1});
}

}  // namespace orvane
