#pragma once

#include "foundation/kit/theme.h"

namespace orvane {

/// The merge event's accent: a frosty blue with a warm title.
inline constexpr kit::Tone kMergeTone = kit::ToneOf(0x5aa9f0);
inline constexpr kit::Tone kMergeTitleTone{Rgb(0x7fb8ff), Rgb(0x3f6fd8), Rgb(0x26428f)};
inline constexpr kit::Tone kMergeCardTone{Rgb(0xf2fbff), Rgb(0xd3ecfb), Rgb(0x8fbfe0)};
inline constexpr Color kCellLight = Rgb(0xe8f5ff);
inline constexpr Color kCellDark = Rgb(0xd0e8fa);

}  // namespace orvane
