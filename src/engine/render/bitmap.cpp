#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>

#include <SDL_image.h>
#include <libdeflate.h>

#include "engine/core/read_file.h"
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

/// Copies the unpadded pixels' rows into the padding around them.
void FillPadding(Bitmap& bitmap, int padding) {
  if (padding == 0) return;
  const int width = bitmap.width() - 2 * padding;
  const int height = bitmap.height() - 2 * padding;
  for (int y = padding; y < padding + height; ++y) {
    Pixel* row = &bitmap.at(0, y);
    std::fill_n(row, padding, row[padding]);
    std::fill_n(row + padding + width, padding, row[padding + width - 1]);
  }
  for (int y = 0; y < padding; ++y) {
    std::copy_n(&bitmap.at(0, padding), bitmap.width(), &bitmap.at(0, y));
    std::copy_n(&bitmap.at(0, padding + height - 1), bitmap.width(), &bitmap.at(0, padding + height + y));
  }
}

// The baked pictures are PNG files of 8-bit RGBA, unfiltered and not interlaced. For those, inflating is nearly all of
// the reading, and libdeflate inflates several times faster than the general reader; every other kind, and every
// file that is not what it says, goes to the general reader, which also reports what is wrong with it.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr int kLargestPlainSide = 1 << 14;
constexpr int kRgbaBytes = 4;

uint32_t BigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

/// Undoes a row's PNG filter in place, for four bytes a pixel. `above` is null on the first row.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t size) {
  const auto left = [&](size_t i) { return i >= kRgbaBytes ? row[i - kRgbaBytes] : 0; };
  const auto up = [&](size_t i) { return above ? above[i] : 0; };
  const auto up_left = [&](size_t i) { return above && i >= kRgbaBytes ? above[i - kRgbaBytes] : 0; };
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (size_t i = kRgbaBytes; i < size; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - kRgbaBytes]);
      return true;
    case 2:
      if (above) {
        for (size_t i = 0; i < size; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
      }
      return true;
    case 3:
      for (size_t i = 0; i < size; ++i) row[i] = static_cast<uint8_t>(row[i] + (left(i) + up(i)) / 2);
      return true;
    case 4:
      for (size_t i = 0; i < size; ++i) {
        const int a = left(i);
        const int b = up(i);
        const int c = up_left(i);
        const int guess = a + b - c;
        const int to_a = std::abs(guess - a);
        const int to_b = std::abs(guess - b);
        const int to_c = std::abs(guess - c);
        const int nearest = to_a <= to_b && to_a <= to_c ? a : to_b <= to_c ? b : c;
        row[i] = static_cast<uint8_t>(row[i] + nearest);
      }
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<Bitmap> Bitmap::ReadPlainPng(std::string_view file, int padding) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
  if (!file.starts_with(kPngSignature)) return std::nullopt;
  size_t at = kPngSignature.size();
  int width = 0;
  int height = 0;
  std::string_view only_data;
  std::string joined_data;
  int data_chunks = 0;
  bool last_was_data = false;
  bool ended = false;
  while (!ended) {
    constexpr size_t kFrame = 12;  // Length, type and check.
    if (file.size() - at < kFrame) return std::nullopt;
    const uint32_t length = BigEndian(bytes + at);
    if (length > file.size() - at - kFrame) return std::nullopt;
    const std::string_view type = file.substr(at + 4, 4);
    const unsigned char* data = bytes + at + 8;
    const bool header = at == kPngSignature.size();
    // A chunk's type is four letters, and the data is one run of chunks: a file that breaks either is the general
    // reader's to refuse.
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (header != (type == "IHDR") || !std::ranges::all_of(type, letter)) return std::nullopt;
    if (type == "IDAT" && data_chunks > 0 && !last_was_data) return std::nullopt;
    last_was_data = type == "IDAT";
    if (type == "IHDR" || type == "IDAT") {
      // The check covers the type and the data.
      if (libdeflate_crc32(0, bytes + at + 4, length + 4) != BigEndian(data + length)) return std::nullopt;
    }
    if (type == "IHDR") {
      constexpr unsigned char kRgba8[] = {8, 6, 0, 0, 0};  // Depth, colour type, compression, filtering, interlacing.
      if (length != 13 || std::memcmp(data + 8, kRgba8, sizeof kRgba8) != 0) return std::nullopt;
      const uint32_t w = BigEndian(data);
      const uint32_t h = BigEndian(data + 4);
      if (w == 0 || h == 0 || w > kLargestPlainSide || h > kLargestPlainSide) return std::nullopt;
      width = static_cast<int>(w);
      height = static_cast<int>(h);
    } else if (type == "IDAT") {
      const std::string_view chunk(file.data() + at + 8, length);
      if (++data_chunks == 1) {
        only_data = chunk;
      } else {
        if (data_chunks == 2) joined_data = only_data;
        joined_data += chunk;
      }
    } else if (type == "IEND") {
      ended = true;
    } else if ((type[0] & 0x20) == 0) {
      return std::nullopt;  // A chunk that must be understood, such as a palette.
    }
    at += kFrame + length;
  }
  if (data_chunks == 0) return std::nullopt;
  const std::string_view compressed = data_chunks == 1 ? only_data : std::string_view(joined_data);

  // The rows are inflated into the bitmap's own memory, each after its filter's byte, and then moved to their places:
  // a large picture's pixels are not held twice. With padding they move towards the end, the last first; without,
  // towards the start, which needs a few bytes more than the bitmap, one for each row.
  const size_t row_size = static_cast<size_t>(width) * kRgbaBytes;
  const size_t raw_row = row_size + 1;
  const size_t raw_size = raw_row * height;
  // Deflate makes at most 1032 bytes of each: a file whose data is too short for its size cannot be that picture, and
  // no reader is to take the memory that its size claims.
  constexpr size_t kMostInflated = 1032;
  if (raw_size / kMostInflated > compressed.size()) throw BitmapError("the picture's data is too short for its size");
  Bitmap bitmap;
  bitmap.width_ = width + 2 * padding;
  bitmap.height_ = height + 2 * padding;
  const size_t pixels = static_cast<size_t>(bitmap.width_) * bitmap.height_;
  const size_t bitmap_row = static_cast<size_t>(bitmap.width_) * kRgbaBytes;
  const size_t first_pixel = padding * (bitmap_row + kRgbaBytes);
  const size_t raw_at = padding > 0 ? first_pixel - 1 : 0;
  // One allocation that holds the inflated rows too, since growing it later would copy it into one twice as large.
  bitmap.pixels_.resize(std::max(pixels, (raw_at + raw_size + kRgbaBytes - 1) / kRgbaBytes));
  auto* memory = reinterpret_cast<uint8_t*>(bitmap.pixels_.data());
  uint8_t* raw = memory + raw_at;
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) return std::nullopt;
  size_t inflated = 0;
  if (libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), raw, raw_size, &inflated) !=
          LIBDEFLATE_SUCCESS ||
      inflated != raw_size) {
    return std::nullopt;
  }
  const uint8_t* above = nullptr;
  for (int y = 0; y < height; ++y) {
    uint8_t* row = raw + raw_row * y;
    if (!Unfilter(row[0], row + 1, above, row_size)) return std::nullopt;
    above = row + 1;
  }
  const auto move_row = [&](int y) {
    std::memmove(memory + first_pixel + bitmap_row * y, raw + raw_row * y + 1, row_size);
  };
  if (padding > 0) {
    for (int y = height - 1; y >= 0; --y) move_row(y);
  } else {
    for (int y = 0; y < height; ++y) move_row(y);
    bitmap.pixels_.resize(pixels);
  }
  FillPadding(bitmap, padding);
  return bitmap;
}

namespace {

Bitmap ReadFile(const std::filesystem::path& file, int padding) {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return FromSurface(Checked(IMG_Load(file.c_str())), padding);  // Which says why it cannot.
  if (std::optional<Bitmap> plain = Bitmap::ReadPlainPng(*bytes, padding)) return *std::move(plain);
  if (bytes->empty()) throw BitmapError("the file is empty");
  return FromSurface(Checked(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE)),
                     padding);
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

constexpr uint32_t kAlphaBits = std::bit_cast<uint32_t>(Pixel{0, 0, 0, 255});
constexpr uint32_t kEvenBytes = 0x00FF00FF;

/// Each byte's rounded mean, two bytes at a time in lanes of 16 bits, which four bytes cannot overflow.
uint32_t MeanOfBytes(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  const auto lanes = [&](int shift) {
    const uint32_t sum = (a >> shift & kEvenBytes) + (b >> shift & kEvenBytes) + (c >> shift & kEvenBytes) +
                         (d >> shift & kEvenBytes) + 0x00020002;
    return (sum >> 2 & kEvenBytes) << shift;
  };
  return lanes(0) | lanes(8);
}

Pixel MeanOf(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto ua = std::bit_cast<uint32_t>(a);
  const auto ub = std::bit_cast<uint32_t>(b);
  const auto uc = std::bit_cast<uint32_t>(c);
  const auto ud = std::bit_cast<uint32_t>(d);
  // Most of any picture is evenly opaque or evenly clear, and needs no weights: there the mean of the equal opacities
  // is that opacity.
  if ((((ua ^ ub) | (ua ^ uc) | (ua ^ ud)) & kAlphaBits) == 0) return std::bit_cast<Pixel>(MeanOfBytes(ua, ub, uc, ud));
  const auto mean = [&](uint8_t Pixel::* part) {
    return static_cast<uint8_t>((a.*part + b.*part + c.*part + d.*part + 2) / 4);
  };
  Blend blend;
  for (const Pixel& pixel : {a, b, c, d}) blend.Add(pixel);
  return blend.WithAlpha(mean(&Pixel::a));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
  if (bytes.empty()) throw BitmapError("the file is empty");
  if (std::optional<Bitmap> plain = ReadPlainPng(bytes, 0)) return *std::move(plain);
  return FromSurface(Checked(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE)));
}

Bitmap Bitmap::Load(const std::filesystem::path& file) { return ReadFile(file, 0); }

Bitmap Bitmap::LoadPadded(const std::filesystem::path& file) { return ReadFile(file, 1); }

void Bitmap::EndOfThread() { SDL_TLSCleanup(); }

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
  // Most of a picture is far from its edges: a run of pixels that has none clear, or no ink beside it, is passed over
  // whole, without a test for each pixel. A clear pixel keeps its opacity, so what the rows below see does not change.
  constexpr int kRun = 8;
  for (int y = 0; y < height_; ++y) {
    Pixel* row = &at(0, y);
    const Pixel* above = &at(0, std::max(y - 1, 0));
    const Pixel* below = &at(0, std::min(y + 1, height_ - 1));
    const auto column_shows = [&](int x) { return (above[x].a | row[x].a | below[x].a) != 0; };
    for (int start = 0; start < width_; start += kRun) {
      const int end = std::min(start + kRun, width_);
      bool any_clear = false;
      for (int x = start; x < end; ++x) any_clear |= row[x].a == 0;
      if (!any_clear) continue;
      unsigned ink = 0;
      for (int x = std::max(start - 1, 0); x < std::min(end + 1, width_); ++x)
        ink |= above[x].a | row[x].a | below[x].a;
      if (ink == 0) continue;
      for (int x = start; x < end; ++x) {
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
}

void Bitmap::TurnGrey() {
  for (Pixel& pixel : pixels_) {
    const auto luma = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);  // Rec. 601
    pixel = {luma, luma, luma, pixel.a};
  }
}

void Bitmap::Premultiply() {
  const auto times = [](uint8_t value, uint8_t alpha) { return static_cast<uint8_t>((value * alpha + 127) / 255); };
  for (Pixel& pixel : pixels_) {
    // Most pixels are opaque, which keeps them as they are, or clear, which turns them black.
    if (pixel.a == 255) continue;
    pixel = pixel.a == 0 ? Pixel{}
                         : Pixel{times(pixel.r, pixel.a), times(pixel.g, pixel.a), times(pixel.b, pixel.a), pixel.a};
  }
}

}  // namespace orvane
