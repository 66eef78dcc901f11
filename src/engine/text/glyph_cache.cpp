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
  if (std::exchange(atlas_generation_, generation) != generation) sprites_.clear();

  const auto outline_steps = static_cast<uint64_t>(
      std::lround(std::clamp(outline, 0.f, kWidestOutline) * raster_size * kOutlineStepsPerPixel));
  const uint64_t key = outline_steps << 48 | static_cast<uint64_t>(raster_size) << 32 |
                       static_cast<uint64_t>(glyph.face) << 24 | glyph.character;
  const auto [entry, is_new] = sprites_.try_emplace(key);
  if (is_new) {
    const Coverage ink = Fonts::Instance().Rasterise(glyph, raster_size);
    if (!ink.values.empty()) entry->second = AddToAtlas(ink.Grown(outline_steps / kOutlineStepsPerPixel), raster_size);
  }
  return entry->second;
}

}  // namespace orvane
