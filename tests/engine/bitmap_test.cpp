#include "engine/render/bitmap.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace orvane {
namespace {

/// Blocks of 2 × 2 that are opaque, clear, of one opacity, or of four, with colours at random.
Bitmap Speckled(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int kind = (x / 2 * 7 + y / 2 * 13) % 4;
      const int block_alpha = (x / 2 * 31 + y / 2 * 17) % 256;
      const int alpha = kind == 0 ? 255 : kind == 1 ? 0 : kind == 2 ? block_alpha : byte(random);
      bitmap.at(x, y) = {static_cast<uint8_t>(byte(random)), static_cast<uint8_t>(byte(random)),
                         static_cast<uint8_t>(byte(random)), static_cast<uint8_t>(alpha)};
    }
  }
  return bitmap;
}

/// A block's mean, done plainly: evenly opaque blocks by their colours, others weighted by opacity.
Pixel PlainMean(const std::array<Pixel, 4>& block) {
  const auto sum = [&](auto part) { return part(block[0]) + part(block[1]) + part(block[2]) + part(block[3]); };
  const int alpha = sum([](Pixel p) { return p.a; });
  const auto mean = [](int total) { return static_cast<uint8_t>((total + 2) / 4); };
  if (block[0].a == block[1].a && block[0].a == block[2].a && block[0].a == block[3].a) {
    return {mean(sum([](Pixel p) { return p.r; })), mean(sum([](Pixel p) { return p.g; })),
            mean(sum([](Pixel p) { return p.b; })), block[0].a};
  }
  const auto weighted = [&](auto part) {
    return static_cast<uint8_t>((sum([&](Pixel p) { return part(p) * p.a; }) + alpha / 2) / alpha);
  };
  return {weighted([](Pixel p) { return p.r; }), weighted([](Pixel p) { return p.g; }),
          weighted([](Pixel p) { return p.b; }), mean(alpha)};
}

TEST(BitmapTest, HalvingAndPremultiplyingKeepTheirArithmeticOnEveryKindOfPixel) {
  // Odd sides repeat the last row and column; the large one takes its memory straight from the system.
  for (const auto& [width, height] : {std::pair(9, 7), std::pair(64, 33), std::pair(1101, 703)}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    const Bitmap bitmap = Speckled(width, height, width * height);
    const Bitmap half = bitmap.Halved();
    ASSERT_EQ(half.width(), (width + 1) / 2);
    ASSERT_EQ(half.height(), (height + 1) / 2);
    int wrong = 0;
    for (int y = 0; y < half.height(); ++y) {
      for (int x = 0; x < half.width(); ++x) {
        const int right = std::min(2 * x + 1, width - 1);
        const int lower = std::min(2 * y + 1, height - 1);
        const Pixel expected = PlainMean(
            {bitmap.at(2 * x, 2 * y), bitmap.at(right, 2 * y), bitmap.at(2 * x, lower), bitmap.at(right, lower)});
        wrong += half.at(x, y) == expected ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0);

    Bitmap premultiplied = bitmap;
    premultiplied.Premultiply();
    wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Pixel p = bitmap.at(x, y);
        const auto times = [&](int value) { return static_cast<uint8_t>((value * p.a + 127) / 255); };
        wrong += premultiplied.at(x, y) == Pixel{times(p.r), times(p.g), times(p.b), p.a} ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A clear pixel beside ink takes the colour of its neighbours, weighted by their opacity, done plainly. At the top and
// the bottom, the row counts for the one beyond it as well.
Bitmap PlainlyBled(const Bitmap& bitmap) {
  Bitmap bled = bitmap;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.at(x, y).a != 0) continue;
      uint64_t r = 0, g = 0, b = 0, weight = 0;
      for (int step = -1; step <= 1; ++step) {
        const int near_y = std::clamp(y + step, 0, bitmap.height() - 1);
        for (int near_x = std::max(x - 1, 0); near_x <= std::min(x + 1, bitmap.width() - 1); ++near_x) {
          const Pixel p = bitmap.at(near_x, near_y);
          r += p.r * p.a;
          g += p.g * p.a;
          b += p.b * p.a;
          weight += p.a;
        }
      }
      if (weight == 0) continue;
      const auto mean = [&](uint64_t sum) { return static_cast<uint8_t>((sum + weight / 2) / weight); };
      bled.at(x, y) = {mean(r), mean(g), mean(b), 0};
    }
  }
  return bled;
}

TEST(BitmapTest, BleedingColoursEveryClearPixelBesideInkAndNoOther) {
  // Clear fields, opaque ones and edges of every kind, in sides that are and are not whole runs of pixels.
  for (const auto& [width, height] : {std::pair(1, 1), std::pair(7, 5), std::pair(16, 9), std::pair(333, 121)}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    Bitmap bitmap = Speckled(width, height, width + height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // A disc of speckles, a solid band below it and clear pixels around and between.
        const float dx = x - width * 0.4f;
        const float dy = y - height * 0.5f;
        const bool disc = dx * dx + dy * dy < width * height * 0.05f;
        const bool band = y > height * 3 / 4 && x > width / 3;
        if (band) bitmap.at(x, y).a = 255;
        if (!disc && !band) bitmap.at(x, y) = Pixel{9, 9, 9, 0};
      }
    }
    const Bitmap expected = PlainlyBled(bitmap);
    bitmap.BleedEdges();
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) wrong += bitmap.at(x, y) == expected.at(x, y) ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace orvane
