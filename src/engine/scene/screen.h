#pragma once

#include "engine/core/geometry.h"

namespace orvane {

inline constexpr float kCanvasHeight = 2160;
inline constexpr float kWorldHeight = 10;
inline constexpr float kCanvasUnitsPerWorldUnit = kCanvasHeight / kWorldHeight;
/// A window wider than this gets side bars.
inline constexpr float kWidestAspect = 0.75f;

/// The screen in pixels, without the side bars.
Vec2 ScreenPixels();
/// Width divided by height.
float ScreenAspect();
/// 1080 x 2160 at the design shape.
Vec2 CanvasSize();
/// The margins that notches and system bars cover, in pixels.
Insets SafeAreaInsets();

inline Vec2 CanvasToWorld(Vec2 canvas) { return canvas / kCanvasUnitsPerWorldUnit; }
inline Vec2 WorldToCanvas(Vec2 world) { return world * kCanvasUnitsPerWorldUnit; }
/// Screen pixels count from the screen's bottom left corner.
Vec2 PixelsToCanvas(Vec2 pixels);
Vec2 CanvasToPixels(Vec2 canvas);

}  // namespace orvane
