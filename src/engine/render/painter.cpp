/*
 * Turns sprites, polygons and meshes given in a node's space into vertices in window pixels and
 * appends them to the shared draw list. Each shape's bounds are first compared with the clip:
 * unseen shapes add nothing, wholly visible ones are appended as they are, and the rest go through
 * AppendClipped, which cuts them to the clip. The tint is multiplied in before PixelOf converts a
 * colour to bytes, since a premultiplying program needs the final opacity there.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/catalog/catalog.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace orvane {
namespace {

/// The triangles of any ConvexPolygon are a first part of these.
constexpr std::array kFan = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5,  0, 5,  6,
                             0, 6, 7, 0, 7, 8, 0, 8, 9, 0, 9, 10, 0, 10, 11};

// Fewer than 2 corners would wrap the unsigned subtraction, and more than 12 would run past the
// table; 4 corners take the first 6 indices.
std::span<const int> FanOf(size_t corners) { return std::span(kFan).first(3 * (corners - 2)); }

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128. Shares outside 0 to 1 are clamped.
uint8_t ToByte(float share) { return static_cast<uint8_t>(std::clamp(static_cast<int>(share * 255 + 0.5f), 0, 255)); }

Pixel ToPixel(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

/// The upright rectangle around a parallelogram.
Rect BoundsOf(Vec2 corner, Vec2 across, Vec2 up) {
  // The axes may point backwards, so their absolute values are taken: corner (10, 10), across (-4,
  // 0) and up (0, 6) give (6, 10) to (10, 16).
  return Rect::Around(corner + (across + up) / 2.f, glm::abs(across) + glm::abs(up));
}

Rect BoundsOf(std::span<const Corner> corners) {
  Rect bounds{corners.front().position, corners.front().position};
  for (const Corner& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

}  // namespace

Painter::Painter(DrawList& list, const Affine& to_pixels, const Rect& clip, Color tint, const Shader& shader)
    : list_(list), to_pixels_(to_pixels), clip_(clip), tint_(tint), shader_(&shader) {}

void Painter::DrawPicture(const PictureAsset& picture, Vec2 centre, Vec2 size, float degrees, Color color) {
  const Vec2 x_axis(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
  Painter turned(list_, to_pixels_ * Affine{x_axis, {-x_axis.y, x_axis.x}, centre}, clip_, tint_, *shader_);
  const Rect rect = Rect::Around({0, 0}, size);
  // Tested first so that a picture out of sight is not asked of the atlas.
  if (turned.Sees(rect)) turned.DrawSprite(turned.SpriteOf(picture, size), rect, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
  const Vec2 origin = to_pixels_.Apply(rect.min);
  const Vec2 across = to_pixels_.x_axis * rect.size().x;
  const Vec2 up = to_pixels_.y_axis * rect.size().y;
  const Overlap overlap = OverlapOf(BoundsOf(origin, across, up));
  if (overlap == Overlap::kNone) return;

  // AppendClipped takes colours already tinted, so the tint goes in before the two paths part.
  color = color * tint_;
  const std::array<Corner, 4> corners = {{{origin, sprite.uv.min, color},
                                          {origin + across, {sprite.uv.max.x, sprite.uv.min.y}, color},
                                          {origin + across + up, sprite.uv.max, color},
                                          {origin + up, {sprite.uv.min.x, sprite.uv.max.y}, color}}};
  if (overlap == Overlap::kPart) return AppendClipped(sprite.texture, ConvexPolygon(corners));

  const Pixel pixel = PixelOf(color);
  DrawVertex* vertex = list_.Append(sprite.texture, *shader_, corners.size(), FanOf(corners.size()));
  for (const Corner& corner : corners) *vertex++ = {corner.position, pixel, corner.uv};
}

void Painter::DrawPolygon(Texture* texture, ConvexPolygon polygon) {
  if (polygon.corners().size() >= 3) DrawMesh(texture, polygon.corners(), FanOf(polygon.corners().size()));
}

void Painter::DrawMesh(Texture* texture, std::span<const Corner> corners, std::span<const int> indices) {
  if (indices.empty()) return;
  // Bounds taken in node space and then mapped can be looser than the mesh when it is turned, so
  // kPart may be reported for a mesh that is wholly inside; cutting then leaves its triangles as
  // they are.
  const Overlap overlap = OverlapOf(to_pixels_.Bounds(BoundsOf(corners)));
  if (overlap == Overlap::kWhole) {
    DrawVertex* vertex = list_.Append(texture, *shader_, static_cast<int>(corners.size()), indices);
    for (const Corner& corner : corners) {
      *vertex++ = {to_pixels_.Apply(corner.position), PixelOf(corner.color * tint_), corner.uv};
    }
  } else if (overlap == Overlap::kPart) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const std::array triangle = {InPixels(corners[indices[i]]), InPixels(corners[indices[i + 1]]),
                                   InPixels(corners[indices[i + 2]])};
      if (OverlapOf(BoundsOf(triangle)) != Overlap::kNone) AppendClipped(texture, ConvexPolygon(triangle));
    }
  }
}

Sprite Painter::Solid() const {
  const auto batches = list_.batches();
  if (!batches.empty() && batches.back().texture->white.texture) return batches.back().texture->white;
  return Atlas::Instance().White();
}

Sprite Painter::SpriteOf(const PictureAsset& picture, Vec2 size, bool grey) const {
  const Vec2 scale = pixels_per_unit() * glm::abs(size) / picture.size;
  const PictureLook look{.grey = grey, .premultiplied = shader_->blending == Blending::kPremultiplied};
  // The axis that needs more pixels decides: a 100 x 100 picture drawn at 50 x 200 with 2 pixels
  // per unit has scales 1 and 4, and asks for 4.
  return Atlas::Instance().Picture(picture, std::max(scale.x, scale.y), look);
}

bool Painter::Sees(const Rect& rect) const {
  const Vec2 size = rect.size();
  return OverlapOf(BoundsOf(to_pixels_.Apply(rect.min), to_pixels_.x_axis * size.x, to_pixels_.y_axis * size.y)) !=
         Overlap::kNone;
}

Painter::Overlap Painter::OverlapOf(const Rect& pixels) const {
  const Rect seen = pixels.Intersection(clip_);
  // Written so that a place which is not a number counts as unseen.
  if (!(seen.min.x < seen.max.x && seen.min.y < seen.max.y)) return Overlap::kNone;
  // Whole only when the clip moved neither corner.
  return seen.min == pixels.min && seen.max == pixels.max ? Overlap::kWhole : Overlap::kPart;
}

Corner Painter::InPixels(const Corner& corner) const {
  return {to_pixels_.Apply(corner.position), corner.uv, corner.color * tint_};
}

void Painter::AppendClipped(Texture* texture, ConvexPolygon polygon) {
  polygon.CutTo(clip_);
  const auto corners = polygon.corners();
  // A cut can leave nothing, and FanOf cannot take that.
  if (corners.size() < 3) return;
  DrawVertex* vertex = list_.Append(texture, *shader_, static_cast<int>(corners.size()), FanOf(corners.size()));
  for (const Corner& corner : corners) *vertex++ = {corner.position, PixelOf(corner.color), corner.uv};
}

Pixel Painter::PixelOf(const Color& color) const {
  if (shader_->blending == Blending::kStraight) return ToPixel(color);
  // Opaque red tinted to half opacity becomes (128, 0, 0, 128).
  return ToPixel({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

}  // namespace orvane
