#pragma once

#include "engine/scene/node.h"

/// Components for trying out motions on a node of a test scene. Nothing in the game uses them.
namespace orvane {

/// Eases towards a target, over and over. It divides by the duration twice.
class EasingExample : public Component {
 public:
  template <class T>
  static T EaseInQuad(float t, T b, T c, float d) {
    return c * (t / d) * (t / d) + b;
  }

  Vec2 targetPosition{0, 0};
  float duration = 1;

 private:
  void OnCreated() override { SetUpdating(true); }
  void OnUpdate(float seconds) override;

  float elapsedTime = 0;
};

/// Speeds up along its node's up direction.
class MovementController : public Component {
 public:
  explicit MovementController(float speed = 10, float gain = 1) : initialSpeed(speed), acceleration(gain) {}

 private:
  void OnCreated() override;
  void OnUpdate(float seconds) override;
  Vec2 Up() const;

  float initialSpeed;
  float acceleration;
  Vec2 velocity{0, 0};
};

/// Falls along a parabola that it works out itself, over and over, and logs each frame's step.
class Test111 : public Component {
 public:
  float startValue = 0;
  float endValue = -1000;
  float duration = 2;

 private:
  void OnCreated() override;
  void OnUpdate(float seconds) override;

  Vec2 start_{0, 0};
  float currentTime = 0;
  float lastVaule = 0;
};

/// The same fall as a tween, for comparison.
class Test222 : public Component {
 private:
  void OnCreated() override { Move(); }
  void Move();
};

/// Sends a node along a cubic curve when the key A is pressed.
class TestBezier : public Component {
 public:
  Handle<Node> obj;
  Handle<Node> startObj;
  Handle<Node> controlObj;
  Handle<Node> controlObj2;
  Handle<Node> endObj;

 private:
  void OnCreated() override;
  void Fly();
};

/// Closes in on a point 800 units below where it began.
class TestScene : public Component {
 private:
  void OnCreated() override;
  void OnUpdate(float seconds) override;

  Vec2 targetPosition{0, 0};
};

}  // namespace orvane
