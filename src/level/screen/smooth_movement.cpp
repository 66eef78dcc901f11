/*
 * Moves a point straight ahead from the start position and lets the node close nine tenths of its
 * gap to that point on each update.
 */
#include "level/screen/smooth_movement.h"

#include <algorithm>
#include <cmath>

namespace orvane {

void Smooth30FPSMovement::OnStarted() {
  startPos = physicsPosition = node().position();
  SetUpdating(true);
}

void Smooth30FPSMovement::OnUpdate(float seconds) {
  constexpr float kCatchUp = 0.9f;
  const float heading = Radians(node().rotation());
  const Vec2 forward{std::cos(heading), std::sin(heading)};
  const Vec2 covered = physicsPosition - startPos;
  const float remaining = totalDistance - std::hypot(covered.x, covered.y);

  // Tested first, so the division below never sees a brakeDistance of zero.
  if (remaining <= 0) {
    currentSpeed = 0;
    physicsPosition = startPos + forward * totalDistance;
  } else if (remaining > brakeDistance) {
    currentSpeed = std::min(currentSpeed + acceleration * seconds, maxSpeed);
  } else {
    const float share = remaining / brakeDistance;
    // Halfway through the braking zone share is 0.5, so with a maxSpeed of 10 the speed is 2.5.
    currentSpeed = share * share * maxSpeed;
  }
  physicsPosition += forward * currentSpeed * seconds;
  node().SetPosition(node().position() + (physicsPosition - node().position()) * kCatchUp);
}

}  // namespace orvane
