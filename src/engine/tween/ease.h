#pragma once

namespace orvane {

enum class Ease {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInQuart,
  kOutQuart,
  kInOutQuart,
  kInQuint,
  kOutQuint,
  kInOutQuint,
  kInExpo,
  kOutExpo,
  kInOutExpo,
  kInCirc,
  kOutCirc,
  kInOutCirc,
  kInElastic,
  kOutElastic,
  kInOutElastic,
  kInBack,
  kOutBack,
  kInOutBack,
  kInBounce,
  kOutBounce,
  kInOutBounce,
};

/// The back eases then pass their end by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps a share of the time, 0 to 1, to a share of the way.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);
/// Whether the way falls back below a share of it that it has already passed, as an elastic or a bounce does, so that
/// it passes some shares more than once. A back ease only goes beyond its ends.
bool FallsBack(Ease ease);

}  // namespace orvane
