/*
 * Lets a finger rub holes into a picture until enough of it is gone. Touches lead to Rub, which
 * clears a disc in the bitmap and adds the newly cleared pixels to a running count. RefreshShare
 * compares that count with the whole picture and, once the share is reached, hides the rest and
 * reports it.
 */
#include "offers/coupon/erase_handler.h"

#include <cmath>

#include "engine/input/pointer.h"

namespace orvane {
namespace {

/// Gives the number of pixels that were not yet clear.
int ClearDisc(Bitmap& bitmap, int centre_x, int centre_y, int radius) {
  int cleared = 0;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (dx * dx + dy * dy > radius * radius || !bitmap.Contains(centre_x + dx, centre_y + dy)) continue;
      // The old alpha tells whether the pixel was still there, so overlapping discs count it once.
      if (std::exchange(bitmap.at(centre_x + dx, centre_y + dy).a, 0) != 0) ++cleared;
    }
  }
  return cleared;
}

}  // namespace

void EraseHandler::OnCreated() {
  eraseImage = node().Get<BitmapImage>();
  TouchArea& touches = Touches(this);
  touches.on_down.Add(this, [this](const Pointer& pointer) { Press(pointer); });
  touches.on_up.Add(this, [this](const Pointer& pointer) { Rub(pointer); });
  touches.on_drag.Add(this, [this](const Pointer& pointer) {
    if (glm::distance(pointer.pixels, tempLastPoint) >= drawOffset) Rub(pointer);
  });
}

void EraseHandler::Press(const Pointer& pointer) {
  // The callback is emptied before it runs, so later presses find none.
  if (const Callback on_start = std::exchange(eraseStartEvent, {})) on_start();
  Rub(pointer);
}

void EraseHandler::Rub(const Pointer& pointer) {
  if (isFinish) return;
  tempLastPoint = pointer.pixels;
  const Bitmap& cover = eraseImage->bitmap();
  const Vec2 local = node().FromCanvas(pointer.canvas);
  const int x = cover.width() / 2 + static_cast<int>(local.x);
  // The node's origin is its centre with y upwards, while bitmap rows run downwards: in a picture
  // of 600 x 400, the point (100, 50) is pixel (400, 150).
  const int y = cover.height() / 2 - static_cast<int>(local.y);
  if (!cover.Contains(x, y)) return;
  eraseLength += ClearDisc(eraseImage->Edit(), x, y, brushRadius);
  RefreshShare();
}

void EraseHandler::RefreshShare() {
  const Bitmap& cover = eraseImage->bitmap();
  // Rounded to a whole percent, so 59.6% already counts as 60 and meets a finishPercent of 0.6.
  const float whole_percent = std::nearbyint(100.f * eraseLength / (cover.width() * cover.height()));
  if (whole_percent / 100 < finishPercent) return;
  isFinish = true;
  eraseImage->SetEnabled(false);
  if (eraseFinishEvent) eraseFinishEvent(index);
}

}  // namespace orvane
