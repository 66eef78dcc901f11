/*
 * Works out the visible pixels from the app's current options on each call, and converts between
 * them and canvas units, whose origin is the screen's centre.
 */
#include "engine/scene/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/app.h"

namespace orvane {

Vec2 ScreenPixels() {
  const Vec2 window = glm::max(App::Current().options().window_pixels, Vec2(2, 2));
  // A 2000 x 1000 window gives 750 x 1000.
  return {std::min(window.x, std::floor(window.y * kWidestAspect)), window.y};
}

float ScreenAspect() { return ScreenPixels().x / ScreenPixels().y; }

Vec2 CanvasSize() { return {kCanvasHeight * ScreenAspect(), kCanvasHeight}; }

Insets SafeAreaInsets() { return App::Current().options().safe_area; }

Vec2 PixelsToCanvas(Vec2 pixels) { return (pixels - ScreenPixels() / 2.f) * (kCanvasHeight / ScreenPixels().y); }

Vec2 CanvasToPixels(Vec2 canvas) { return canvas * (ScreenPixels().y / kCanvasHeight) + ScreenPixels() / 2.f; }

}  // namespace orvane
