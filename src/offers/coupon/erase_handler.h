#pragma once

#include <functional>

#include "engine/ui/bitmap_image.h"

namespace orvane {

struct Pointer;

/// Lets the finger rub its node's BitmapImage away. The node's units are the picture's pixels.
class EraseHandler : public Component {
 public:
  /// Runs at the first press only.
  Callback eraseStartEvent;
  /// Runs once, with `index`, when enough is gone; the rest then vanishes.
  std::function<void(int)> eraseFinishEvent;
  int index = 0;
  int brushRadius = 50;
  float finishPercent = 0.6f;
  /// The least way between two rubs of a drag, in screen pixels.
  float drawOffset = 10;

 private:
  void OnCreated() override;
  void Press(const Pointer& pointer);
  void Rub(const Pointer& pointer);
  void RefreshShare();

  Handle<BitmapImage> eraseImage;
  Vec2 tempLastPoint{0, 0};
  int eraseLength = 0;  // Pixels rubbed away.
  bool isFinish = false;
};

}  // namespace orvane
