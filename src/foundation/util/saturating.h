#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvane {

/// A sum that stops at the limits of an int, for counts that come from a file and so may be anything.
constexpr int SaturatingAdd(std::int64_t left, std::int64_t right) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(left + right, Limits::min(), Limits::max()));
}

}  // namespace orvane
