/*
 * Queues padded bitmaps as patches until TakePatches fetches them.
 */
#include "engine/render/texture.h"

namespace orvane {

std::shared_ptr<Texture> Texture::SizedFor(const Bitmap& bitmap) {
  return std::make_shared<Texture>(bitmap.width() + 2 * kPadding, bitmap.height() + 2 * kPadding);
}

Bitmap Texture::ReadyForFiltering(const Bitmap& bitmap) {
  Bitmap padded = bitmap.Padded();
  padded.BleedEdges();
  return padded;
}

Sprite Texture::PutReady(Bitmap ready, int x, int y) {
  const Vec2 bitmap(ready.width() - 2 * kPadding, ready.height() - 2 * kPadding);
  // A newer bitmap at the same place replaces the one still waiting.
  std::erase_if(patches_, [&](const Patch& patch) { return patch.x == x && patch.y == y; });
  patches_.push_back({x, y, std::move(ready)});

  const Vec2 size(width_, height_);
  const Vec2 top_left(x + kPadding, y + kPadding);
  // Rows run downwards, so uv.min takes the larger y: 10x6 pixels at (0, 0) in a 12x8 texture give
  // (1/12, 7/8) to (11/12, 1/8).
  return {this, {(top_left + Vec2(0, bitmap.y)) / size, (top_left + Vec2(bitmap.x, 0)) / size}};
}

}  // namespace orvane
