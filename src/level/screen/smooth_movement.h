#pragma once

#include "engine/scene/node.h"

namespace orvane {

/// Moves its node straight ahead, the way it is turned: it speeds up, cruises, and creeps towards the end.
class Smooth30FPSMovement : public Component {
 public:
  // In the parent's units and seconds.
  float acceleration = 5;
  float maxSpeed = 10;
  float brakeDistance = 5;
  float totalDistance = 20;

 private:
  void OnStarted() override;
  void OnUpdate(float seconds) override;

  Vec2 startPos{0, 0};
  Vec2 physicsPosition{0, 0};  ///< The node trails this a little.
  float currentSpeed = 0;
};

}  // namespace orvane
