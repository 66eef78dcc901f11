#include "engine/render/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

/// An edge is solid this many pixels inside its line, and gone as far outside.
constexpr float kFeather = 0.55f;
/// Times the root of the radius in pixels; the chords then stay within a tenth of a pixel of the arc.
constexpr float kSegmentsPerRootPixel = 1.8f;
constexpr float kMostSegments = 40;
constexpr int kUsualCorners = 160;
constexpr int kIndicesPerCorner = 5;

Shading Faded(Shading shading) {
  shading.top.a = shading.bottom.a = 0;
  return shading;
}

}  // namespace

RoundedRect RoundedRect::Inset(float distance) const {
  return {{rect.min + distance, rect.max - distance}, std::max(radius - distance, 0.f)};
}

ShapeMesh::ShapeMesh(Painter& painter)
    : painter_(painter), solid_(painter.Solid()), pixel_(1.f / painter.pixels_per_unit()) {
  corners_.reserve(kUsualCorners);
  indices_.reserve(kUsualCorners * kIndicesPerCorner);
}

void ShapeMesh::Fill(const RoundedRect& shape, const Shading& shading) {
  if (shape.rect.empty()) return;
  PrepareArc(shape.radius);
  const Contour solid = Trace(shape, -kFeather, shading);
  // Level bands between the left and the right side, which rasterise faster than a fan of slivers.
  const int quarter = solid.count / 4;
  const auto left = [&](int step) { return (quarter - 1 - step + solid.count) % solid.count; };
  for (int step = 0; step + 1 < 2 * quarter; ++step) {
    AddQuad(left(step), quarter + step, quarter + step + 1, left(step + 1));
  }
  JoinClosed(solid, Trace(shape, kFeather, Faded(shading)));
  Flush();
}

void ShapeMesh::Rim(const RoundedRect& shape, float width, Color color) {
  const RoundedRect hole = shape.Inset(width);
  if (hole.rect.empty()) return Fill(shape, color);
  // A band thinner than its two soft edges is drawn that wide, and fainter instead.
  const float shortfall = std::max(2 * kFeather - width / pixel_.y, 0.f);
  color.a *= 1 - shortfall / (2 * kFeather);
  PrepareArc(shape.radius);
  const std::array contours = {Trace(hole, -kFeather - shortfall, Faded(color)),
                               Trace(hole, kFeather - shortfall, color), Trace(shape, -kFeather, color),
                               Trace(shape, kFeather, Faded(color))};
  for (size_t i = 1; i < contours.size(); ++i) JoinClosed(contours[i - 1], contours[i]);
  Flush();
}

void ShapeMesh::Lip(const RoundedRect& shape, float depth, Color color) {
  constexpr int kLowerQuarters = 2;
  const RoundedRect lower{{shape.rect.min - Vec2(0, depth), shape.rect.max - Vec2(0, depth)}, shape.radius};
  PrepareArc(shape.radius);
  const Contour hidden = Trace(shape, -kFeather, color, kLowerQuarters);
  const Contour solid = Trace(lower, -kFeather, color, kLowerQuarters);
  const Contour faded = Trace(lower, kFeather, Faded(color), kLowerQuarters);
  JoinOpen(hidden, solid);
  JoinOpen(solid, faded);
  // The soft edges of the two upright sides.
  for (const int end : {0, solid.count - 1}) {
    Add(corners_[faded.first + end].position + Vec2(0, depth), color.WithAlpha(0));
    AddQuad(hidden.first + end, solid.first + end, faded.first + end, static_cast<int>(corners_.size()) - 1);
  }
  Flush();
}

void ShapeMesh::Fillet(Vec2 corner, Vec2 inwards, float radius, Color color) {
  PrepareArc(radius);
  const Vec2 centre = corner + inwards * radius;
  const int count = static_cast<int>(arc_.size());
  for (const Vec2 direction : arc_) Add(centre - direction * inwards * radius, color);
  for (const Vec2 direction : arc_) Add(centre - direction * inwards * (radius - pixel_), color.WithAlpha(0));
  Add(corner, color);
  for (int i = 1; i < count; ++i) indices_.insert(indices_.end(), {2 * count, i - 1, i});
  JoinOpen({0, count}, {count, count});
  Flush();
}

void ShapeMesh::PrepareArc(float radius) {
  const float pixels = std::max(radius, 0.f) / std::min(pixel_.x, pixel_.y);
  const int segments = static_cast<int>(std::fmin(1 + kSegmentsPerRootPixel * std::sqrt(pixels), kMostSegments));
  if (std::ssize(arc_) == segments + 1) return;
  const Vec2 turn(std::cos(kPi / 2 / segments), std::sin(kPi / 2 / segments));
  arc_.assign(segments + 1, {1, 0});
  for (int i = 1; 2 * i <= segments; ++i) {
    const Vec2 last = arc_[i - 1];
    arc_[i] = {last.x * turn.x - last.y * turn.y, last.x * turn.y + last.y * turn.x};
  }
  // The second half mirrors the first, so that the points of the left and the right side of a shape, which the bands
  // join, are level to the last bit, and stay level when the corners are rounded to pixels.
  for (int i = 0; 2 * i < segments; ++i) arc_[segments - i] = {arc_[i].y, arc_[i].x};
  if (segments % 2 == 0) arc_[segments / 2] = Vec2(std::sqrt(0.5f));
}

ShapeMesh::Contour ShapeMesh::Trace(const RoundedRect& shape, float pixels, const Shading& shading, int quarters) {
  constexpr std::array<Vec2, 4> kOutwards = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  const Vec2 half = glm::max(shape.rect.size() / 2.f + pixels * pixel_, 0.f);
  const Vec2 radius = glm::clamp(shape.radius + pixels * pixel_, Vec2(0), half);
  const int first = static_cast<int>(corners_.size());
  for (int quarter = 0; quarter < quarters; ++quarter) {
    const Vec2 outwards = kOutwards[quarter];
    const Vec2 centre = shape.rect.centre() + outwards * (half - radius);
    for (const Vec2 step : arc_) {
      const Vec2 point = centre + (quarter % 2 == 0 ? step : Vec2(step.y, step.x)) * outwards * radius;
      Add(point, shading.At(point));
    }
  }
  return {first, static_cast<int>(corners_.size()) - first};
}

void ShapeMesh::JoinOpen(Contour inner, Contour outer) {
  for (int i = 1; i < inner.count; ++i) {
    AddQuad(inner.first + i - 1, outer.first + i - 1, outer.first + i, inner.first + i);
  }
}

void ShapeMesh::JoinClosed(Contour inner, Contour outer) {
  JoinOpen(inner, outer);
  AddQuad(inner.first + inner.count - 1, outer.first + outer.count - 1, outer.first, inner.first);
}

void ShapeMesh::AddQuad(int a, int b, int c, int d) {
  for (const int index : {a, b, c, a, c, d}) indices_.push_back(index);
}

void ShapeMesh::Flush() {
  painter_.DrawMesh(solid_.texture, corners_, indices_);
  corners_.clear();
  indices_.clear();
}

}  // namespace orvane
