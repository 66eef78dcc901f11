#pragma once

#include "engine/input/input.h"
#include "engine/scene/built.h"
#include "engine/scene/screen.h"
#include "tests/support/engine_test.h"

namespace orvane {

/// A bare app with a finger. Points are in canvas units, and each move takes one frame.
class InputTest : public EngineTest {
 protected:
  void Down(Vec2 point) { Report(&Input::PointerDown, point); }
  void Move(Vec2 point) { Report(&Input::PointerMove, point); }
  void Up(Vec2 point) { Report(&Input::PointerUp, point); }

  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }

  /// Leaves the finger down.
  void Pull(Vec2 from, Vec2 to, int frames = 10) {
    Down(from);
    for (int frame = 1; frame <= frames; ++frame) Move(glm::mix(from, to, static_cast<float>(frame) / frames));
  }

 private:
  void Report(void (Input::*event)(Vec2), Vec2 point) {
    (Input::Instance().*event)(CanvasToPixels(point));
    Frame();
  }
};

}  // namespace orvane
