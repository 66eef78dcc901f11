#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/fault.h"

namespace orvane {

/// A small generator that gives the same numbers for a seed on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  /// From `min` up to but not including `end`; `min` when that range is empty.
  int Int(int min, int end);
  float Float(float min = 0, float max = 1);
  bool Chance(float probability) { return Float() < probability; }

  /// An empty list is a fault.
  template <class Container>
  decltype(auto) Pick(Container& items) {
    return At(items, Int(0, static_cast<int>(std::size(items))));
  }

  template <class Container>
  void Shuffle(Container& items) {
    using std::swap;
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) swap(items[i], items[Int(0, i + 1)]);
  }

 private:
  uint64_t state_;
};

/// The running game's generator.
Random& Rng();
/// A second one for what is only seen or heard, so that a change of looks never changes a game.
Random& CosmeticRng();

}  // namespace orvane
