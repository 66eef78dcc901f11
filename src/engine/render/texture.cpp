#include "engine/render/texture.h"

namespace orvane {

std::shared_ptr<Texture> Texture::SizedFor(const Bitmap& bitmap) {
  return std::make_shared<Texture>(bitmap.width() + 2 * kPadding, bitmap.height() + 2 * kPadding);
}

Sprite Texture::Put(const Bitmap& bitmap, int x, int y) {
  Bitmap padded = bitmap.Padded();
  padded.BleedEdges();
  std::erase_if(patches_, [&](const Patch& patch) { return patch.x == x && patch.y == y; });
  patches_.push_back({x, y, std::move(padded)});

  const Vec2 size(width_, height_);
  const Vec2 top_left(x + kPadding, y + kPadding);
  return {this, {(top_left + Vec2(0, bitmap.height())) / size, (top_left + Vec2(bitmap.width(), 0)) / size}};
}

}  // namespace orvane
