#include <algorithm>

#include "board/pieces/element_special_ctrl.h"
#include "board/pieces/element_states.h"
#include "board/rules/algorithm_down.h"
#include "engine/scene/app.h"

namespace orvane {
namespace {

constexpr float kCurveSeconds = 1.6f;
constexpr float kCurveDistance = 4500;
constexpr float kSubStepSeconds = 0.001f;
constexpr float kLongestSubStep = 2;  // Board units, which caps the speed at 25 cells a second.
constexpr float kTopHandedOnTime = 0.5f;

/// The way fallen after that time, were there no top speed: a quick start that then gains more slowly.
float EaseInFastThenSlower(float seconds) {
  constexpr float kKnee = 0.3f;
  const float t = std::clamp(seconds / kCurveSeconds, 0.f, 1.f);
  return kCurveDistance * std::min(t < kKnee ? 2 * t * t : kKnee * t + t * t, 1.f);
}

}  // namespace

float FSMElementFalling::GetVelocity() const { return std::min(timer, kTopHandedOnTime); }

void FSMElementFalling::SetVelocity(float seconds) {
  timer = seconds;
  lastPos = EaseInFastThenSlower(seconds);
}

// With nowhere to go the piece lands in its next frame, and so still looks for a match and calls the settle gate.
void FSMElementFalling::OnEnter() {
  element.StopBounce();
  if (element.m_specialCtrl) element.m_specialCtrl->SetFall();
  if (element.isNew) {
    ++element.m_fallCeil;  // It drops into a cell that it holds already.
    return;
  }
  const FallDirection direction = AlgorithmDown::Instance().CheckFallDown(element.cell());
  if (direction != FallDirection::Null) StartFalling(direction);
}

void FSMElementFalling::OnUpdate() {
  const AlgorithmDown& gravity = AlgorithmDown::Instance();
  Node& node = element.node();
  Vec2 position = node.position();
  Vec2 target = gravity.GetPoint(element.cell());
  for (float left = kStepSeconds; left > 0; left -= kSubStepSeconds) {
    if (UpdateMovement(std::min(left, kSubStepSeconds), position, target)) continue;

    if (std::exchange(element.isNew, false)) element.ClearMaskMaterial();
    const FallDirection direction = gravity.CheckFallDown(element.cell());
    if (direction == FallDirection::Null || element.m_stoping) {
      node.SetPosition(target);
      return Land();
    }
    StartFalling(direction);
    target = gravity.GetPoint(element.cell());
  }
  node.SetPosition(position);
}

bool FSMElementFalling::UpdateMovement(float dt, Vec2& position, Vec2 target) {
  timer += dt;
  const float distance = EaseInFastThenSlower(timer);
  const float step = std::min(distance - std::exchange(lastPos, distance), kLongestSubStep);
  if (position.y - step <= target.y) return false;
  position.y -= step;
  position.x += std::clamp(target.x - position.x, -step, step);
  return true;
}

void FSMElementFalling::StartFalling(FallDirection direction) {
  AlgorithmDown& gravity = AlgorithmDown::Instance();
  ++element.m_fallCeil;
  gravity.ChangeElementData(element, StepOf(direction));

  const bool would_catch_up = element.m_fallCeil >= 2 && gravity.CheckFallCeil(element.cell(), direction) == 1;
  if (!would_catch_up) return;
  SetVelocity(0);
  element.m_fallCeil = 1;
}

void FSMElementFalling::Land() {
  SetVelocity(0);
  // The turn must not end between the landing and a chick's leaving through the exit that it has landed on.
  GameControl& board = GameControl::Current();
  board.HoldSettle();
  SwitchTo(FSMElementState::Match);
  element.FallEnd();
  board.ReleaseSettle();
}

}  // namespace orvane
