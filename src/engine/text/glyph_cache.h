#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace orvane {

/// A white glyph in the atlas. One without ink has no texture.
struct GlyphSprite {
  Sprite sprite;
  /// In ems, from the pen on the baseline.
  Rect box;
};

/// Puts glyphs and their outlines into the atlas, at a few sizes only, so that text can grow and shrink for free.
class GlyphCache : public Singleton<GlyphCache> {
 public:
  /// The size at which to rasterise type that is drawn this many pixels high.
  static int RasterSizeFor(float pixels_per_em);

  /// `outline` is in ems; with one, the sprite is the whole widened shape.
  const GlyphSprite& Find(const Glyph& glyph, int raster_size, float outline = 0);

 private:
  std::unordered_map<uint64_t, GlyphSprite> sprites_;
  int atlas_generation_ = 0;
};

}  // namespace orvane
