/*
 * Moves nodes in several ways so that they can be compared: by hand in a frame update, by
 * integrating a velocity, or by handing the whole motion to a tween. The hand-made ones must
 * switch updating on when created, while the tweened ones start from a call or a key.
 */
#include "tools/trials/motion_trials.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/util/bezier_utils.h"

namespace orvane {

void EasingExample::OnUpdate(float seconds) {
  elapsedTime += seconds;
  const Vec2 from = node().local_position();
  // The start is read afresh each frame, so the ease covers a share of what is left. With a
  // duration of 2 and 1 second elapsed, the share is (0.5 / 2) squared, or 0.0625.
  node().SetLocalPosition(
      EaseInQuad(std::clamp(elapsedTime / duration, 0.f, 1.f), from, targetPosition - from, duration));
  if (elapsedTime < duration) return;
  node().SetLocalPosition(targetPosition);
  elapsedTime = 0;
}

void MovementController::OnCreated() {
  velocity = Up() * initialSpeed;
  SetUpdating(true);
}

void MovementController::OnUpdate(float seconds) {
  // Velocity changes before position: from 10 with a gain of 1, a 0.1 second frame gives 10.1 and
  // a move of 1.01.
  velocity += Up() * acceleration * seconds;
  node().SetLocalPosition(node().local_position() + velocity * seconds);
}

// A rotation of 0 gives (0, 1), and 90 degrees gives (-1, 0).
Vec2 MovementController::Up() const {
  return {-std::sin(Radians(node().rotation())), std::cos(Radians(node().rotation()))};
}

void Test111::OnCreated() {
  start_ = node().local_position();
  SetUpdating(true);
}

void Test111::OnUpdate(float seconds) {
  currentTime += seconds;
  const float value = startValue + (endValue - startValue) * Eased(Ease::kInQuad, currentTime / duration);
  node().SetLocalPosition(start_ + Vec2(0, value));
  LogInfo("{} ===== {}", seconds, value - std::exchange(lastVaule, value));
  if (currentTime < duration) return;
  node().SetLocalPosition(start_);
  currentTime = 0;
}

void Test222::Move() {
  MoveBy(this, {0, -1000}, 2).With(Ease::kInSine).OwnedBy(this).Then([this, start = node().position()] {
    node().SetPosition(start);
    Move();
  });
}

void TestBezier::OnCreated() {
  Input::Instance().on_letter.Add(this, [this](char letter) {
    if (letter == 'a') Fly();
  });
}

void TestBezier::Fly() {
  const Vec2 start = startObj->world_position();
  obj->SetWorldPosition(start);
  controlObj->SetWorldPosition(start + Vec2(-2, -2));
  controlObj2->SetWorldPosition(start + Vec2(-1.5f, 2));
  auto path = BezierUtils::Bezier3Path(start, controlObj->world_position(), controlObj2->world_position(),
                                       endObj->world_position());
  MoveAlong(obj, std::move(path), 0.8, Space::kWorld).With(Ease::kInSine);
}

void TestScene::OnCreated() {
  targetPosition = node().local_position() - Vec2(0, 800);
  SetUpdating(true);
}

void TestScene::OnUpdate(float seconds) {
  // The clamp keeps a frame longer than a second from overshooting; with 800 units left, 0.02
  // seconds moves 16.
  node().SetLocalPosition(glm::mix(node().local_position(), targetPosition, std::clamp(seconds, 0.f, 1.f)));
}

}  // namespace orvane
