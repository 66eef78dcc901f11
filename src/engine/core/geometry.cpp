/*
 * Inverts affine maps and finds the upright bounds of mapped rectangles.
 */
#include "engine/core/geometry.h"

namespace orvane {

Affine Affine::Inverse() const {
  const float area = determinant();
  if (area == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2(y_axis.y, -x_axis.y) / area, Vec2(-y_axis.x, x_axis.x) / area};
  // Undoing p = A*v + o gives v = A^-1*p - A^-1*o, so the inverted axes must be in place first.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.size();
  return Rect::Around(Apply(rect.centre()), glm::abs(x_axis * size.x) + glm::abs(y_axis * size.y));
}

}  // namespace orvane
