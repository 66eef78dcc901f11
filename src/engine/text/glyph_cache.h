#pragma once

#include <optional>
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
  /// The ink that is kept for when the atlas starts afresh, in bytes.
  size_t kept_bytes() const { return kept_bytes_; }

 private:
  struct Entry {
    GlyphSprite sprite;
    /// The atlas's generation that the sprite belongs to.
    int generation = 0;
    /// The rasterised and widened shape, so that a fresh atlas only has to take it in again.
    std::optional<Coverage> ink;
  };

  std::unordered_map<uint64_t, Entry> glyphs_;
  size_t kept_bytes_ = 0;
};

}  // namespace orvane
