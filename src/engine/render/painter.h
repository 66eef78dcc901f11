#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace orvane {

class DrawList;
class Texture;
struct PictureAsset;

/// A part of a texture. `uv.min` belongs to the bottom left corner of what it is drawn on. Good for one frame.
struct Sprite {
  Texture* texture = nullptr;
  Rect uv;

  /// The texture coordinates of a point, given as shares of the sprite's width and height.
  Vec2 At(Vec2 share) const { return uv.min + uv.size() * share; }
  Sprite Part(const Rect& shares) const { return {texture, {At(shares.min), At(shares.max)}}; }
};

struct Corner {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// What a graphic draws with, in its node's own space. It applies the node's transform, opacity and clipping and the
/// graphic's colour, and leaves out what cannot be seen.
class Painter {
 public:
  explicit Painter(DrawList& list);

  /// `to_pixels` leads to the window's pixels, which count from its top left corner; `clip` is in those pixels.
  void Prepare(const Affine& to_pixels, const Rect& clip, Color tint);

  /// A whole picture, turned counter-clockwise about its centre.
  void DrawPicture(const PictureAsset& picture, Vec2 centre, Vec2 size, float degrees = 0, Color color = kWhite);
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color top = kWhite) { DrawSprite(sprite, rect, top, top); }
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color top, Color bottom);
  void FillRect(const Rect& rect, Color color) { DrawSprite(Solid(), rect, color); }
  /// The corners go round a convex shape.
  void DrawPolygon(Texture* texture, std::span<const Corner> corners);

  /// Plain white, from the texture that is in use, so that it does not end a batch.
  Sprite Solid();
  /// The copy of a picture that is sharpest when the whole of it is drawn at `size`.
  Sprite SpriteOf(const PictureAsset& picture, Vec2 size, bool grey = false) const;

  /// Whether anything of this rectangle is inside the clip.
  bool Sees(const Rect& rect) const;
  /// How many pixels a unit of the node covers, along each of its axes.
  Vec2 pixels_per_unit() const;
  const Affine& to_pixels() const { return to_pixels_; }

 private:
  DrawList& list_;
  Affine to_pixels_;
  Rect clip_;
  Color tint_;
};

}  // namespace orvane
