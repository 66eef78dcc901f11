#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/atlas.h"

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

GlyphSprite AddToAtlas(const Coverage& coverage, int raster_size) {
  Bitmap bitmap(coverage.width, coverage.height);
  std::ranges::transform(coverage.values, bitmap.data(), [](uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
  const Vec2 bottom_left(coverage.left, coverage.top - coverage.height);
  const Vec2 top_right(coverage.left + coverage.width, coverage.top);
  const auto em = static_cast<float>(raster_size);
  return {Atlas::Instance().Add(bitmap), {bottom_left / em, top_right / em}};
}

}  // namespace

int GlyphCache::RasterSizeFor(float pixels_per_em) {
  const float wanted = pixels_per_em + std::min(pixels_per_em * kOversampling, kMostExtraPixels);
  return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

const GlyphSprite& GlyphCache::Find(const Glyph& glyph, int raster_size, float outline) {
  const int generation = Atlas::Instance().generation();
  const auto outline_steps = static_cast<uint64_t>(
      std::lround(std::clamp(outline, 0.f, kWidestOutline) * raster_size * kOutlineStepsPerPixel));
  const uint64_t key = outline_steps << 48 | static_cast<uint64_t>(raster_size) << 32 |
                       static_cast<uint64_t>(glyph.face) << 24 | glyph.character;
  const auto [place, is_new] = glyphs_.try_emplace(key);
  Entry& entry = place->second;
  if (!is_new && entry.generation == generation) return entry.sprite;

  entry.generation = generation;
  Coverage fresh;
  if (!entry.ink) {
    fresh = Fonts::Instance().Rasterise(glyph, raster_size);
    if (!fresh.values.empty()) fresh = fresh.Grown(outline_steps / kOutlineStepsPerPixel);
    // Rasterising, and widening above all, cost far more than taking the ink in again.
    if (kept_bytes_ + fresh.values.size() <= kMostKeptInk) {
      kept_bytes_ += fresh.values.size();
      entry.ink = std::move(fresh);
    }
  }
  const Coverage& ink = entry.ink ? *entry.ink : fresh;
  entry.sprite = ink.values.empty() ? GlyphSprite{} : AddToAtlas(ink, raster_size);
  return entry.sprite;
}

}  // namespace orvane
