/*
 * Builds one triangle mesh from a row of points and draws it in a single call. Each point gives
 * four corners across the band, and each pair of neighbours is joined by six triangles. The soft
 * edges come from the opacity of the corners alone.
 */
#include "board/effects/ribbon.h"

#include <algorithm>
#include <vector>

#include "engine/render/painter.h"

namespace orvane {
namespace {

/// One of the lines that run along a ribbon: its distance from the middle as a share of the width, and its opacity.
struct Lane {
  float offset;
  float alpha;
};
// A ribbon 100 wide is solid from -14 to 14 and fades to nothing at 50 on either side.
constexpr std::array<Lane, 4> kLanes = {{{-0.5f, 0}, {-0.14f, 1}, {0.14f, 1}, {0.5f, 0}}};
constexpr int kLaneCount = kLanes.size();

}  // namespace

void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points) {
  const int last = static_cast<int>(points.size()) - 1;
  if (last < 1) return;
  const Sprite solid = painter.Solid();
  std::vector<Corner> corners;
  std::vector<int> indices;

  for (int i = 0; i <= last; ++i) {
    const RibbonPoint& point = points[i];
    const Vec2 along = points[std::min(i + 1, last)].position - points[std::max(i - 1, 0)].position;
    // The lower bound avoids a division by zero where neighbouring points coincide.
    const Vec2 across = Vec2(-along.y, along.x) * point.width / std::max(glm::length(along), 1e-3f);
    for (const Lane& lane : kLanes) {
      corners.push_back({point.position + across * lane.offset, solid.uv.centre(),
                         point.color.WithAlpha(point.color.a * lane.alpha)});
    }
    for (int lane = 0; i < last && lane + 1 < kLaneCount; ++lane) {
      // For point 2 and lane 1 this is corner 9, and its partner at the next point is 13.
      const int here = i * kLaneCount + lane;
      const int next = here + kLaneCount;
      indices.insert(indices.end(), {here, here + 1, next, here + 1, next + 1, next});
    }
  }
  painter.DrawMesh(solid.texture, corners, indices);
}

}  // namespace orvane
