#pragma once

#include <optional>
#include <string_view>

#include "engine/core/geometry.h"

namespace orvane {

/// Reads "720x1440". Nothing for any other text, or for a size that is no use as a screen.
std::optional<Vec2> ParseScreenSize(std::string_view text);

/// A window of the design shape that leaves a desktop of this size room for its title bar.
Vec2 WindowSizeFor(Vec2 desktop);

/// Where the screen lies in a window of this many pixels. Bars fill the rest of one that is too wide or too narrow.
Rect ScreenWithin(Vec2 window);

}  // namespace orvane
