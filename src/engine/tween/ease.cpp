/*
 * Turns a share of the time into a share of the way. Only the in form of a family is written out,
 * in EaseIn; Eased mirrors it for out and in-out, and returns exact ends itself. Family and form
 * are computed from a value's position in Ease, so a family added there needs its three forms in
 * order and its place in Family.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/geometry.h"

namespace orvane {
namespace {

// After kLinear, Ease lists each family in this order as in, out, and in-out.
enum class Family { kSine, kQuad, kCubic, kQuart, kQuint, kExpo, kCirc, kElastic, kBack, kBounce };
enum class Form { kIn, kOut, kInOut };

// Arcs of one parabola. kSteepness is kSpan squared, so that neighbours meet at 1: at t = 1 /
// kSpan the first arc gives 1, the second 0.25 + 0.75.
float BounceOut(float t) {
  constexpr float kSteepness = 7.5625f;
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float middle, float top) {
    return kSteepness * (t - middle / kSpan) * (t - middle / kSpan) + top;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case Family::kSine:
      return 1 - std::cos(t * kPi / 2);
    case Family::kQuad:
      return t * t;
    case Family::kCubic:
      return t * t * t;
    case Family::kQuart:
      return t * t * t * t;
    case Family::kQuint:
      return t * t * t * t * t;
    case Family::kExpo:
      return std::exp2(10 * t - 10);
    case Family::kCirc:
      return 1 - std::sqrt(1 - t * t);
    case Family::kElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    case Family::kBack:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::kBounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::kLinear) return t;
  // kOutCubic is 8, so index is 7: 7 / 3 = 2 is kCubic, 7 % 3 = 1 is kOut.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  const auto form = static_cast<Form>(index % 3);
  if (form == Form::kIn) return EaseIn(family, t, overshoot);
  if (form == Form::kOut) return 1 - EaseIn(family, 1 - t, overshoot);
  overshoot *= 1.525f;  // Each half covers half the way, and should still pass its end as far.
  // For kInOutQuad, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

bool FallsBack(Ease ease) {
  if (ease == Ease::kLinear) return false;
  const auto family = static_cast<Family>((static_cast<int>(ease) - 1) / 3);
  return family == Family::kElastic || family == Family::kBounce;
}

}  // namespace orvane
