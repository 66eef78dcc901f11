#include "engine/ui/rounded_box.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shape_mesh.h"
#include "engine/scene/node.h"

namespace orvane {
namespace {

// The highlight is a pill under the top edge. It grows with the face, up to the height it has on a large button.
constexpr float kGlossHeightShare = 0.2f;
constexpr float kTallestGloss = 35;
constexpr float kGlossGapShare = 0.46f;
constexpr float kGlossIndentShare = 0.52f;

RoundedRect GlossOn(const RoundedRect& face) {
  const float height = std::min(face.rect.size().y * kGlossHeightShare, kTallestGloss);
  const float cap = height / 2;
  const float gap = height * kGlossGapShare;
  // In a wide curve the pill's ends must move further in, to keep half the gap from the edge.
  const float reach = std::max(face.radius - cap - gap / 2, 0.f);
  const float rise = std::clamp(face.radius - cap - gap, 0.f, reach);
  const float clear_of_curve = face.radius - cap - std::sqrt(reach * reach - rise * rise);
  const float indent = std::max({gap, face.radius * kGlossIndentShare, clear_of_curve});
  const float top = face.rect.max.y - gap;
  return {{{face.rect.min.x + indent, top - height}, {face.rect.max.x - indent, top}}, cap};
}

}  // namespace

void RoundedBox::Draw(Painter& painter) {
  const Rect rect = node().rect();
  if (rect.empty() || !painter.Sees(rect)) return;

  const float lip_depth = std::clamp(style_.lip_depth, 0.f, rect.size().y / 2);
  const Rect body_rect{rect.min + Vec2(0, lip_depth), rect.max};
  const RoundedRect body{body_rect, std::min({style_.radius, body_rect.size().x / 2, body_rect.size().y / 2})};
  const bool has_rim = style_.rim_width > 0 && style_.rim.a > 0;
  const RoundedRect face = body.Inset(has_rim ? style_.rim_width : 0);

  ShapeMesh mesh(painter);
  if (lip_depth > 0 && style_.lip.a > 0) mesh.Lip(body, lip_depth, style_.lip);
  if (style_.top.a > 0 || style_.bottom.a > 0) {
    // The face reaches under the rim, or the background would show between their soft edges.
    mesh.Fill(body.Inset(has_rim ? style_.rim_width / 2 : 0), {style_.top, style_.bottom, body.rect});
  }
  if (has_rim) mesh.Rim(body, style_.rim_width, style_.rim);
  if (style_.gloss > 0) mesh.Fill(GlossOn(face), kWhite.WithAlpha(style_.gloss));
}

void RoundedBox::CopyTo(Node& copy) const { copy.Add<RoundedBox>(style_).SetColor(color()); }

}  // namespace orvane
