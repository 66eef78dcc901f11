#pragma once

#include "engine/core/geometry.h"
#include "foundation/kit/theme.h"

/// The measures and colours that the ice-cream screens share.
namespace orvane::icecream_look {

inline constexpr kit::Tone kTone{Rgb(0xffb3d9), Rgb(0xf06aa8), Rgb(0xb23c78)};
inline constexpr kit::Tone kCream{Rgb(0xfff4e0), Rgb(0xffdcb0), Rgb(0xd9a46a)};
inline constexpr Vec2 kStripItem{150, 170};
inline constexpr float kStripSpacing = 14;
inline constexpr float kStripPadding = 16;

}  // namespace orvane::icecream_look
