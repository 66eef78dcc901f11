/*
 * Steps a 64-bit state and scrambles it into numbers, from which the ranged draws are made.
 */
#include "engine/core/random.h"

namespace orvane {

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Int(int min, int end) {
  if (end <= min) return min;
  // Widened first, as the span can exceed an int: -2000000000 to 2000000000 covers 4000000000.
  const auto count = static_cast<uint64_t>(static_cast<int64_t>(end) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Float(float min, float max) {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the share stays below 1.
  const float share = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
  return min + (max - min) * share;
}

}  // namespace orvane
