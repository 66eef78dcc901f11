/*
 * Flips an image through a list of pictures, for a given number of steps or endlessly, starting
 * over at the list's end.
 */
#include "level/boosters/tool_icon.h"

#include "engine/tween/tween.h"

namespace orvane {

void ToolIcon::OnShown() {
  if (rolling) endless_roll_ = StartRollImage();
}

Task ToolIcon::StartRollIndex(int count) {
  for (int step = 0; step < count; ++step) {
    FlipTo(step, 0.05);
    co_await Seconds(kRollStepTime);
  }
}

Task ToolIcon::StartRollImage() {
  for (size_t step = 0;; ++step) {
    FlipTo(step, 0.1);
    co_await Seconds(0.7);
  }
}

// Swaps the picture at scale 0. A counted flip takes 2 * 0.05 = 0.1, inside the step of 0.12.
void ToolIcon::FlipTo(size_t step, double half_time) {
  Sequence(this)
      .Append(ScaleTo(image, 0, half_time))
      .Call([this, step] { image->SetPicture(iconSprs[step % iconSprs.size()]); })
      .Append(ScaleTo(image, 1, half_time));
}

}  // namespace orvane
