#include "engine/text/coverage.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

constexpr int kFull = 255;

/// What to add to a pixel's coverage to get that of each neighbour within `reach`. A partly covered pixel has the
/// edge that much nearer, which keeps the widened edge as smooth as the first.
std::vector<int> RoundPen(float radius, int reach) {
  std::vector<int> pen;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) pen.push_back(static_cast<int>(kFull * (radius - std::hypot(x, y))));
  }
  return pen;
}

}  // namespace

Coverage Coverage::Grown(float radius) const {
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  const int side = 2 * reach + 1;
  const std::vector<int> pen = RoundPen(radius, reach);
  Coverage grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
  grown.values.resize(grown.width * grown.height);

  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int value = at(x, y);
      if (value == 0) continue;
      uint8_t* corner = &grown.values[y * grown.width + x];
      if ((at(x - 1, y) & at(x + 1, y) & at(x, y - 1) & at(x, y + 1) & value) == kFull) {
        corner[reach * grown.width + reach] = kFull;
        continue;
      }
      for (int row = 0; row < side; ++row) {
        uint8_t* target = corner + row * grown.width;
        const int* offsets = &pen[row * side];
        for (int i = 0; i < side; ++i) target[i] = std::clamp<int>(value + offsets[i], target[i], kFull);
      }
    }
  }
  return grown;
}

}  // namespace orvane
