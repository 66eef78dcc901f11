#include "engine/platform/frame_pacer.h"

#include <algorithm>

#include "engine/scene/app.h"

namespace orvane {
namespace {

/// A frame may run this share of its length early. Otherwise the jitter of a 60 Hz display would give none, then two.
constexpr double kEarliness = 0.25;
constexpr double kMostFramesAtOnce = 6;

}  // namespace

int FramePacer::Advance(double seconds) {
  lag_ = std::min(lag_ + seconds * kStepsPerSecond, kMostFramesAtOnce);
  const int frames = static_cast<int>(lag_ + kEarliness);
  lag_ -= frames;
  return frames;
}

double FramePacer::seconds_until_due() const { return (1 - lag_) / kStepsPerSecond; }

}  // namespace orvane
