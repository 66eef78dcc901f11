#include "engine/ui/button.h"

#include <cmath>

#include "engine/input/pointer.h"

namespace orvane {
namespace {

constexpr float kPressedSquash = 0.92f;
// A spring that overshoots once, a little, and is at rest within a third of a second.
constexpr float kStiffness = 900;
constexpr float kDamping = 26;
constexpr float kRestingDistance = 0.001f;
constexpr float kRestingSpeed = 0.05f;

}  // namespace

void Button::OnAttached() {
  TouchArea& touches = Touches(node());
  touches.on_down.Add(this, [this](const Pointer&) { Press(); });
  touches.on_click.Add(this, [this](const Pointer&) {
    if (enabled_) Click();
  });
}

void Button::Press() {
  if (!enabled_ || !squashes_) return;
  held_ = true;
  // Half of the way at once, so that the shortest tap shows.
  node().SetSquash((1 + kPressedSquash) / 2);
  SetUpdating(true);
}

bool Button::IsUnderFinger() const {
  const Pointer& pointer = CurrentPointer();
  return !pointer.dragging && node().rect().Contains(node().FromCanvas(pointer.canvas));
}

// The finger is watched, and not waited for, so that no way of ending a touch can leave the button squashed.
void Button::OnUpdate(float seconds) {
  held_ = held_ && TouchIsDown();
  const float distance = (held_ && IsUnderFinger() ? kPressedSquash : 1) - node().squash();
  if (!held_ && std::abs(distance) < kRestingDistance && std::abs(squash_speed_) < kRestingSpeed) return Relax();

  squash_speed_ += (distance * kStiffness - squash_speed_ * kDamping) * seconds;
  node().SetSquash(node().squash() + squash_speed_ * seconds);
}

void Button::OnHidden() { Relax(); }

void Button::Relax() {
  held_ = false;
  squash_speed_ = 0;
  node().SetSquash(1);
  SetUpdating(false);
}

}  // namespace orvane
