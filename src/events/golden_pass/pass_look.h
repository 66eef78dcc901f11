#pragma once

#include "foundation/kit/theme.h"

namespace orvane {

/// The golden pass's accent: royal purple, to set off the gold.
inline constexpr kit::Tone kPassTone = kit::ToneOf(0x8f3fd0);

}  // namespace orvane
