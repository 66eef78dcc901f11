#pragma once

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace orvane {

/// The time below which `percent` of the frames' times lie.
inline double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values[values.size() * percent / 100];
}

/// The median and the 99th percentile of the frames' times, as every frame case reports them.
inline void CountFrameTimes(benchmark::State& state, const std::vector<double>& frame_ms) {
  state.counters["median_ms"] = Percentile(frame_ms, 50);
  state.counters["p99_ms"] = Percentile(frame_ms, 99);
}

}  // namespace orvane
