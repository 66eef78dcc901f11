/*
 * Turns quadratic and cubic curves into point lists, sampled at fifty even steps of t. The steps
 * are even in t and not in length, so points lie closer together where the curve is slow.
 */
#include "foundation/util/bezier_utils.h"

namespace orvane {
namespace {

template <class Curve>
std::vector<Vec2> Sample(Curve curve) {
  std::vector<Vec2> points;
  points.reserve(BezierUtils::kPointCount);
  for (int i = 1; i <= BezierUtils::kPointCount; ++i) {
    // The cast keeps the division in floats: as ints, each i below 50 would give 0.
    points.push_back(curve(static_cast<float>(i) / BezierUtils::kPointCount));
  }
  return points;
}

}  // namespace

Vec2 BezierUtils::Bezier2(Vec2 start, Vec2 control, Vec2 end, float t) {
  const float rest = 1 - t;
  return rest * rest * start + 2 * t * rest * control + t * t * end;
}

Vec2 BezierUtils::Bezier3(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
  // Blends the two quadratic curves over neighbouring control points; at t = 0.5 the four points
  // weigh 1/8, 3/8, 3/8 and 1/8.
  return (1 - t) * Bezier2(start, control1, control2, t) + t * Bezier2(control1, control2, end, t);
}

std::vector<Vec2> BezierUtils::Bezier2Path(Vec2 start, Vec2 control, Vec2 end) {
  return Sample([=](float t) { return Bezier2(start, control, end, t); });
}

std::vector<Vec2> BezierUtils::Bezier3Path(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
  return Sample([=](float t) { return Bezier3(start, control1, control2, end, t); });
}

}  // namespace orvane
