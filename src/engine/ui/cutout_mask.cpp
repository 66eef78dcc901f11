/*
 * Covers a node's rectangle except where other nodes leave holes, and tests touches against the
 * same holes. HolesOf brings the hole nodes into the mask's own coordinates; Draw passes them to
 * FillAround for the straight-edged cover, then to RoundFreeCorners for the fillets. No result is
 * kept between calls, so Draw and Covers follow the nodes as they stand.
 */
#include "engine/ui/cutout_mask.h"

#include <algorithm>

#include "engine/render/shape_mesh.h"

namespace orvane {
namespace {

/// Holes grow by this much, in the mask's units, so that rounding errors leave no hairline between neighbours.
constexpr float kHoleSlack = 0.05f;
/// How far beside a hole's corner to look for a neighbour.
constexpr float kProbe = 0.5f;

std::vector<Rect> HolesOf(const Node& mask, const Handle<Node>& holes) {
  std::vector<Rect> rects;
  if (!holes) return rects;
  // Goes from hole to canvas to mask, so that the two may sit under different parents with
  // different scales.
  const Affine from_canvas = mask.to_canvas().Inverse();
  for (const Node* hole : holes->children()) {
    if (!hole->active() || hole->doomed()) continue;
    const Rect rect = (from_canvas * hole->to_canvas()).Bounds(hole->rect());
    if (!rect.empty()) rects.push_back({rect.min - kHoleSlack, rect.max + kHoleSlack});
  }
  return rects;
}

bool InAny(std::span<const Rect> holes, Vec2 point) {
  return std::ranges::any_of(holes, [&](const Rect& hole) { return hole.Contains(point); });
}

/// Covers the area in level bands, each of which ends where a hole begins or ends.
void FillAround(Painter& painter, const Rect& area, std::vector<Rect> holes) {
  // The area must not be empty, since std::clamp needs its limits in order. Heights 0 to 100 with
  // a hole from 30 to 60 give the bands 0-30, 30-60 and 60-100.
  std::vector<float> levels = {area.min.y, area.max.y};
  for (const Rect& hole : holes) {
    for (const float y : {hole.min.y, hole.max.y}) levels.push_back(std::clamp(y, area.min.y, area.max.y));
  }
  std::ranges::sort(levels);
  std::ranges::sort(holes, {}, [](const Rect& hole) { return hole.min.x; });

  for (size_t i = 1; i < levels.size(); ++i) {
    const float bottom = levels[i - 1];
    const float top = levels[i];
    float x = area.min.x;
    const auto fill_up_to = [&](float end) {
      const Rect piece{{x, bottom}, {std::min(end, area.max.x), top}};
      if (!piece.empty()) painter.FillRect(piece, kWhite);
    };
    for (const Rect& hole : holes) {
      if (hole.min.y >= top || hole.max.y <= bottom) continue;
      fill_up_to(hole.min.x);
      // Keeps the furthest right edge, as a wide hole may reach past one that starts later.
      x = std::max(x, hole.max.x);
    }
    fill_up_to(area.max.x);
  }
}

void RoundFreeCorners(Painter& painter, const Rect& area, std::span<const Rect> holes, float largest_radius) {
  ShapeMesh mesh(painter);
  for (const Rect& hole : holes) {
    const float radius = std::min({largest_radius, hole.size().x / 2, hole.size().y / 2});
    for (const Vec2 inwards : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
      const Vec2 corner(inwards.x > 0 ? hole.min.x : hole.max.x, inwards.y > 0 ? hole.min.y : hole.max.y);
      // One probe lies past each edge that meets here: for the lower left corner, half a unit left
      // and up, and half a unit right and down. A hit means that the opening carries on.
      const Vec2 aside = inwards * Vec2(-kProbe, kProbe);
      const bool joined = InAny(holes, corner + aside) || InAny(holes, corner - aside);
      if (!joined && area.Contains(corner)) mesh.Fillet(corner, inwards, radius, kWhite);
    }
  }
}

}  // namespace

void CutoutMask::Draw(Painter& painter) {
  const Rect area = node().rect();
  if (area.empty()) return;
  const std::vector<Rect> holes = HolesOf(node(), holes_);
  FillAround(painter, area, holes);
  if (corner_radius_ > 0) RoundFreeCorners(painter, area, holes, corner_radius_);
}

bool CutoutMask::Covers(Vec2 point) const { return !holes_pass_touches_ || !InAny(HolesOf(node(), holes_), point); }

}  // namespace orvane
