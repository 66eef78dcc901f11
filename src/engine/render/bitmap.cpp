#include "engine/render/bitmap.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/render/sdl_pointer.h"

namespace orvane {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

Surface Checked(SDL_Surface* surface) {
  if (!surface) throw BitmapError(SDL_GetError());
  return Surface(surface);
}

/// With `padding` rows and columns all round that repeat the outermost pixels.
Bitmap FromSurface(Surface surface, int padding = 0) {
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  const int width = surface->w;
  if (width <= 0 || surface->h <= 0) throw BitmapError("the picture has no pixels");
  Bitmap bitmap(width + 2 * padding, surface->h + 2 * padding);
  for (int y = 0; y < bitmap.height(); ++y) {
    const int source_y = std::clamp(y - padding, 0, surface->h - 1);
    const auto* source = reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(surface->pixels) +
                                                        static_cast<ptrdiff_t>(source_y) * surface->pitch);
    Pixel* target = &bitmap.at(0, y);
    std::fill_n(target, padding, source[0]);
    std::copy_n(source, width, target + padding);
    std::fill_n(target + padding + width, padding, source[width - 1]);
  }
  return bitmap;
}

/// Averages colours, each weighted by its opacity.
class Blend {
 public:
  void Add(const Pixel& pixel) {
    r_ += pixel.r * pixel.a;
    g_ += pixel.g * pixel.a;
    b_ += pixel.b * pixel.a;
    weight_ += pixel.a;
  }
  unsigned weight() const { return weight_; }
  Pixel WithAlpha(unsigned alpha) const {
    if (weight_ == 0) return {};
    return {Mean(r_), Mean(g_), Mean(b_), static_cast<uint8_t>(alpha)};
  }

 private:
  uint8_t Mean(unsigned sum) const { return static_cast<uint8_t>((sum + weight_ / 2) / weight_); }

  unsigned r_ = 0;
  unsigned g_ = 0;
  unsigned b_ = 0;
  unsigned weight_ = 0;
};

Pixel MeanOf(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [&](uint8_t Pixel::* part) {
    return static_cast<uint8_t>((a.*part + b.*part + c.*part + d.*part + 2) / 4);
  };
  // Most of any picture is evenly opaque or evenly clear, and needs no weights.
  if (a.a == b.a && a.a == c.a && a.a == d.a) return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), a.a};
  Blend blend;
  for (const Pixel& pixel : {a, b, c, d}) blend.Add(pixel);
  return blend.WithAlpha(mean(&Pixel::a));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  if (bytes.empty()) throw BitmapError("the file is empty");
  return FromSurface(Checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE)));
}

Bitmap Bitmap::Load(const std::filesystem::path& file) { return FromSurface(Checked(IMG_Load(file.c_str()))); }

Bitmap Bitmap::LoadPadded(const std::filesystem::path& file) { return FromSurface(Checked(IMG_Load(file.c_str())), 1); }

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(data()), width_, height_, 8 * sizeof(Pixel), width_ * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw BitmapError(SDL_GetError());
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  Pixel* target = half.data();
  for (int y = 0; y < height_; y += 2) {
    const Pixel* upper = &at(0, y);
    const Pixel* lower = &at(0, std::min(y + 1, height_ - 1));
    for (int x = 0; x < width_; x += 2) {
      const int next = std::min(x + 1, width_ - 1);
      *target++ = MeanOf(upper[x], upper[next], lower[x], lower[next]);
    }
  }
  return half;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(width_ + 2, height_ + 2);
  for (int y = 0; y < padded.height_; ++y) {
    const Pixel* source = &at(0, std::clamp(y - 1, 0, height_ - 1));
    Pixel* target = &padded.at(0, y);
    target[0] = source[0];
    std::copy_n(source, width_, target + 1);
    target[width_ + 1] = source[width_ - 1];
  }
  return padded;
}

void Bitmap::BleedEdges() {
  for (int y = 0; y < height_; ++y) {
    Pixel* row = &at(0, y);
    const Pixel* above = &at(0, std::max(y - 1, 0));
    const Pixel* below = &at(0, std::min(y + 1, height_ - 1));
    const auto column_shows = [&](int x) { return (above[x].a | row[x].a | below[x].a) != 0; };
    for (int x = 0; x < width_; ++x) {
      if (row[x].a != 0) continue;
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, width_ - 1);
      if (!column_shows(left) && !column_shows(x) && !column_shows(right)) continue;
      Blend blend;
      for (int near = left; near <= right; ++near) {
        for (const Pixel& pixel : {above[near], row[near], below[near]}) blend.Add(pixel);
      }
      row[x] = blend.WithAlpha(0);
    }
  }
}

void Bitmap::TurnGrey() {
  for (Pixel& pixel : pixels_) {
    const auto luma = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);  // Rec. 601
    pixel = {luma, luma, luma, pixel.a};
  }
}

void Bitmap::Premultiply() {
  const auto times = [](uint8_t value, uint8_t alpha) { return static_cast<uint8_t>((value * alpha + 127) / 255); };
  for (Pixel& pixel : pixels_)
    pixel = {times(pixel.r, pixel.a), times(pixel.g, pixel.a), times(pixel.b, pixel.a), pixel.a};
}

}  // namespace orvane
