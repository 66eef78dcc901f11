#pragma once

#include <string_view>

#include "engine/core/calendar.h"

// The coarse forms in which the game's own analytics report amounts and times.

namespace orvane {

/// The range that holds a coin balance, such as "1001~2000".
std::string_view GetStringCoinData(int coin);
/// Whole seconds from `time` to now.
int GetTimeIntervalOfNum(DateTime time);
/// The range that holds those seconds, such as "30~90s".
std::string_view GetTimeIntervalOfString(DateTime time);

}  // namespace orvane
