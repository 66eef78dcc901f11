#pragma once

#include "engine/scene/screen.h"

namespace orvane {

/// Popups were designed on a screen 1440 units high; the canvas is taller, so a length from that design grows by this.
inline constexpr float kCanvasPerDesignUnit = kCanvasHeight / 1440;

inline constexpr float DesignToCanvas(float design) { return design * kCanvasPerDesignUnit; }
inline Vec2 DesignToCanvas(Vec2 design) { return design * kCanvasPerDesignUnit; }

/// The scale at which something designed for a 1:2 screen fits a narrower one; 1 on all others.
float ScreenFitScale();

/// The same for something designed for 9:16, so 0.89 on a 1:2 screen.
float WideScreenFitScale();

}  // namespace orvane
