#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace orvane {
namespace {

constexpr std::array kRasterSizes = {12, 17, 24, 33, 46, 64, 90, 128, 180, 256};
/// Small type is rasterised larger than it is drawn, which keeps it sharp wherever it falls between the pixels.
constexpr float kOversampling = 0.35f;
constexpr float kMostExtraPixels = 10;
constexpr float kOutlineStepsPerPixel = 2;
constexpr float kWidestOutline = 0.4f;
/// Ink beyond this is rasterised again whenever the atlas starts afresh.
constexpr size_t kMostKeptInk = 3 << 20;

/// The ink as white pixels, ready for the atlas. Touches nothing shared, so that it may run on any thread.
Bitmap ReadyInk(const Coverage& coverage) {
  Bitmap bitmap(coverage.width, coverage.height);
  std::ranges::transform(coverage.values, bitmap.data(), [](uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
  return Texture::ReadyForFiltering(bitmap);
}

GlyphSprite AddToAtlas(const Coverage& coverage, Bitmap ready, int raster_size) {
  const Vec2 bottom_left(coverage.left, coverage.top - coverage.height);
  const Vec2 top_right(coverage.left + coverage.width, coverage.top);
  const auto em = static_cast<float>(raster_size);
  return {Atlas::Instance().AddReady(std::move(ready)), {bottom_left / em, top_right / em}};
}

}  // namespace

int GlyphCache::RasterSizeFor(float pixels_per_em) {
  const float wanted = pixels_per_em + std::min(pixels_per_em * kOversampling, kMostExtraPixels);
  return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

const GlyphSprite& GlyphCache::Find(const Glyph& glyph, int raster_size, float outline) {
  static const GlyphSprite kPending{.pending = true};
  Atlas& atlas = Atlas::Instance();
  const int generation = atlas.generation();
  const auto outline_steps = static_cast<uint64_t>(
      std::lround(std::clamp(outline, 0.f, kWidestOutline) * raster_size * kOutlineStepsPerPixel));
  const uint64_t key = outline_steps << 48 | static_cast<uint64_t>(raster_size) << 32 |
                       static_cast<uint64_t>(glyph.face) << 24 | glyph.character;
  const auto [place, is_new] = glyphs_.try_emplace(key);
  Entry& entry = place->second;
  if (!is_new && !entry.pending && entry.generation == generation) return entry.sprite;

  // Still being made until the frame's pictures are loaded.
  if (entry.pending) return kPending;
  Coverage fresh;
  if (!entry.ink) {
    const auto rasterise = [glyph, raster_size, outline_steps] {
      Coverage coverage = Fonts::Instance().Rasterise(glyph, raster_size);
      if (!coverage.values.empty()) coverage = coverage.Grown(outline_steps / kOutlineStepsPerPixel);
      return coverage;
    };
    // A frame that is painted again anyway rasterises its new glyphs beside its pictures; for a few glyphs alone,
    // painting again would cost more.
    if (atlas.painting_again()) {
      // The entry stays where it is while the map grows, and nothing else touches what the work fills.
      entry.pending = true;
      Entry* waiting = &entry;
      auto made = std::make_shared<std::pair<Coverage, Bitmap>>();
      atlas.WorkAside(
          [made, rasterise] {
            made->first = rasterise();
            if (!made->first.values.empty()) made->second = ReadyInk(made->first);
          },
          [this, waiting, made, raster_size] {
            waiting->pending = false;
            Settle(*waiting, std::move(made->first), std::move(made->second), raster_size);
          });
      return kPending;
    }
    fresh = rasterise();
  }
  Settle(entry, std::move(fresh), {}, raster_size);
  return entry.sprite;
}

void GlyphCache::Settle(Entry& entry, Coverage fresh, Bitmap ready, int raster_size) {
  // Rasterising, and widening above all, cost far more than taking the ink in again.
  if (!entry.ink && kept_bytes_ + fresh.values.size() <= kMostKeptInk) {
    kept_bytes_ += fresh.values.size();
    entry.ink = std::move(fresh);
  }
  entry.generation = Atlas::Instance().generation();
  const Coverage& ink = entry.ink ? *entry.ink : fresh;
  if (ink.values.empty()) {
    entry.sprite = {};
  } else {
    entry.sprite = AddToAtlas(ink, ready.width() > 0 ? std::move(ready) : ReadyInk(ink), raster_size);
  }
}

}  // namespace orvane
