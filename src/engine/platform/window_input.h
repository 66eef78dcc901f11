#pragma once

#include "engine/core/geometry.h"

union SDL_Event;

namespace orvane {

/// Hands the desktop's mouse and keyboard to the engine's Input, the left button acting as the finger.
class WindowInput {
 public:
  /// `screen` is in the window's pixels, of which a high-DPI desktop has several to each point that it reports.
  void SetPlace(const Rect& screen, float pixels_per_point);
  void Forward(const SDL_Event& event);
  /// Switches the input method on, beside the field, for as long as a field holds the keyboard.
  void FollowTextField();

 private:
  Vec2 ToScreen(int x, int y) const;
  void Press(Vec2 pixels) const;

  Affine to_screen_;
  Vec2 screen_size_{0, 0};
};

}  // namespace orvane
