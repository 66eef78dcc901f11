#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace orvane {

class Texture;

/// A part of a texture. `uv.min` belongs to the bottom left corner of what it is drawn on.
struct Sprite {
  Texture* texture = nullptr;
  Rect uv;

  /// The texture coordinates of a point, given as shares of the sprite's width and height.
  Vec2 At(Vec2 share) const { return uv.min + uv.size() * share; }
  Sprite Part(const Rect& shares) const { return {texture, {At(shares.min), At(shares.max)}}; }
};

/// Pixels on their way to the graphics card. It holds only what the renderer has not fetched yet, and needs no
/// renderer to exist. Always owned by a shared_ptr: the renderer frees its copy once that has gone.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  struct Patch {
    int x = 0;
    int y = 0;
    Bitmap pixels;
  };

  /// The room that Put takes on each side of a bitmap.
  static constexpr int kPadding = 1;

  Texture(int width, int height) : width_(width), height_(height) {}
  /// One that has just the room for this bitmap.
  static std::shared_ptr<Texture> SizedFor(const Bitmap& bitmap);

  int width() const { return width_; }
  int height() const { return height_; }

  /// Writes a bitmap, made ready for filtering, with its padding's top left corner at (x, y).
  Sprite Put(const Bitmap& bitmap, int x = 0, int y = 0) { return PutReady(ReadyForFiltering(bitmap), x, y); }
  /// The bitmap with its padding, and its clear pixels coloured like their neighbours; it needs nothing of a texture.
  static Bitmap ReadyForFiltering(const Bitmap& bitmap);
  /// Put for a bitmap that has been made ready already.
  Sprite PutReady(Bitmap ready, int x, int y);
  std::vector<Patch> TakePatches() { return std::exchange(patches_, {}); }

  /// A spot of plain white, on the textures that have one.
  Sprite white;

 private:
  int width_;
  int height_;
  std::vector<Patch> patches_;
};

}  // namespace orvane
