/*
 * Times and draws a wavering beam that grows behind a moving node. Shoot notes the start and
 * queues travel, lingering and fade; Draw derives the beam from that start and the node's current
 * position, so the node has to be placed before Shoot. ArrivalTime has to keep to the same times
 * and ease as Shoot.
 */
#include "board/effects/color_ray.h"

#include <cmath>

#include "board/effects/ribbon.h"
#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/app.h"
#include "engine/tween/tween.h"

namespace orvane {
namespace {

constexpr double kTravelTime = 0.4;
constexpr double kFadeTime = 0.2;

constexpr int kSegments = 18;
constexpr float kGlowWidth = 44;
constexpr float kCoreWidth = 11;
/// The beam starts at the ball's rim.
constexpr float kBallRadius = 42;

/// How far the beam strays from the straight line, `along` units from its start: a slow bow and a quick ripple.
float Stray(float along, float time, float phase) {
  // Strays 20 units at most, 14 from the bow and 6 from the ripple.
  return 14 * std::sin(along / 70 - time * 9 + phase) + 6 * std::sin(along / 17 - time * 40 + 3 * phase);
}

}  // namespace

std::string ColorRay::PathOf(PieceColor color) {
  return "game/effects/trail" + std::to_string(static_cast<int>(color));
}

double ColorRay::ArrivalTime(double linger) {
  // One in-sine ease runs over travel, lingering and fade together; this is its inverse.
  const double total = kTravelTime + linger + kFadeTime;
  // The ease's progress is 1 - cos(t / total * pi / 2), solved here for the share at which travel
  // ends. With a linger of 0.4 the total is 1 and the ray arrives after about 0.59 seconds, not
  // 0.4.
  return total * std::acos(1 - kTravelTime / total) * 2 / kPi;
}

void ColorRay::Shoot(Vec2 target, double linger) {
  origin_ = node().position();
  phase_ = CosmeticRng().Float(0, 2 * kPi);
  Sequence(this)
      .Append(MoveTo(this, target, kTravelTime))
      .Wait(linger)
      .Append(FadeTo(this, 0, kFadeTime))
      .With(Ease::kInSine)
      .Then([this] { node().Destroy(); });
}

void ColorRay::Draw(Painter& painter) {
  const Vec2 way = node().position() - origin_;
  const float length = glm::length(way) - kBallRadius;
  // Within the ball's rim nothing is drawn, which also keeps normalize from a zero vector.
  if (length <= 0) return;
  const Vec2 forward = glm::normalize(way);
  const Vec2 sideways{-forward.y, forward.x};
  // Wrapped while still a double, so the float keeps enough precision for the quick ripple.
  const auto time = static_cast<float>(std::fmod(GameTime(), 1000));

  std::array<RibbonPoint, kSegments + 1> glow;
  std::array<RibbonPoint, kSegments + 1> core;
  for (int i = 0; i <= kSegments; ++i) {
    const float share = static_cast<float>(i) / kSegments;
    // The sine is zero at both ends, which pins the beam to the rim and to the node.
    const float stray = Stray(share * length, time, phase_) * std::sin(share * kPi);
    // Relative to the node: share 0 lies `length` behind it, share 1 on it.
    const Vec2 place = forward * (share - 1) * length + sideways * stray;
    const float taper = std::lerp(0.55f, 1.f, share);
    glow[i] = {place, kGlowWidth * taper, tint_};
    core[i] = {place, kCoreWidth * taper, kWhite};
  }
  DrawRibbon(painter, glow);
  DrawRibbon(painter, core);

  const Catalog& catalog = Catalog::Instance();
  painter.DrawPicture(catalog.Picture("kit/glow"), {0, 0}, Vec2(130), 0, tint_);
  painter.DrawPicture(catalog.Picture("kit/sparkle"), {0, 0}, Vec2(58), time * 400);
}

}  // namespace orvane
