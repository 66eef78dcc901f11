#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

/// How much of each pixel a glyph covers, from 0 to 255. Rows count from the top.
struct Coverage {
  int width = 0;
  int height = 0;
  /// The top left corner, in pixels to the right of the pen and above the baseline.
  int left = 0;
  int top = 0;
  std::vector<uint8_t> values;

  /// 0 outside the glyph.
  uint8_t at(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height ? values[y * width + x] : 0; }
  /// Widened by `radius` pixels in every direction, as if traced with a round pen, inside a clear margin.
  Coverage Grown(float radius) const;
};

}  // namespace orvane
