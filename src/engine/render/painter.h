#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/polygon.h"
#include "engine/render/texture.h"

namespace orvane {

class DrawList;
struct PictureAsset;

/// What a graphic draws with, in its node's own space. It applies the node's transform, opacity and clipping and the
/// graphic's colour, and leaves out what cannot be seen. The sprites that it hands out are good for one frame.
/// Under a premultiplying program its colours and pictures come premultiplied.
class Painter {
 public:
  /// `to_pixels` leads to the window's pixels, which count from its top left corner; `clip` is in those pixels.
  Painter(DrawList& list, const Affine& to_pixels, const Rect& clip, Color tint,
          const Shader& shader = DefaultShader());

  /// A whole picture, turned counter-clockwise about its centre.
  void DrawPicture(const PictureAsset& picture, Vec2 centre, Vec2 size, float degrees = 0, Color color = kWhite);
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = kWhite);
  void FillRect(const Rect& rect, Color color) { DrawSprite(Solid(), rect, color); }
  void DrawPolygon(Texture* texture, ConvexPolygon polygon);
  /// Three indices make a triangle.
  void DrawMesh(Texture* texture, std::span<const Corner> corners, std::span<const int> indices);

  /// Plain white, from the texture that is in use, so that it does not end a batch.
  Sprite Solid() const;
  /// The copy of a picture that is sharpest when the whole of it is drawn at `size`.
  Sprite SpriteOf(const PictureAsset& picture, Vec2 size, bool grey = false) const;

  /// Whether anything of this rectangle is inside the clip.
  bool Sees(const Rect& rect) const;
  const Shader& shader() const { return *shader_; }
  /// How many pixels a unit of the node covers, along each of its axes.
  Vec2 pixels_per_unit() const { return {glm::length(to_pixels_.x_axis), glm::length(to_pixels_.y_axis)}; }

 private:
  enum class Overlap { kNone, kPart, kWhole };

  Overlap OverlapOf(const Rect& pixels) const;
  Corner InPixels(const Corner& corner) const;
  Pixel PixelOf(const Color& color) const;
  /// Takes corners that are in pixels and tinted already.
  void AppendClipped(Texture* texture, ConvexPolygon polygon);

  DrawList& list_;
  Affine to_pixels_;
  Rect clip_;
  Color tint_;
  const Shader* shader_;
};

}  // namespace orvane
