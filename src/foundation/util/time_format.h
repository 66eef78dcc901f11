#pragma once

#include <cstdint>
#include <string>

namespace orvane {

class DateTime;

/// Until midnight at the end of the day that comes `days_after` days after `moment`'s: the end of most countdowns. With
/// no days after, from a whole day down to 1.
int SecondsToDayEnd(DateTime moment, int days_after = 0);

// The texts of countdowns. A negative time reads as zero. Each larger form starts only above its unit, so exactly one
// hour is "60:00" and exactly one day is "24h 0m".

/// The short units of a length of time.
enum class TimeUnits { kDaysHours, kHoursMinutes, kHours, kMinutes };

/// "2d 3h", "3h 5m", "3h" or "5m" in the player's language; `smaller` is the second unit's count, where there is one.
/// Before a language is loaded, as in a test of the rules alone, it reads in English.
std::string FormatInUnits(TimeUnits units, std::int64_t larger, std::int64_t smaller = 0);

/// "05:09", with as many minutes as there are.
std::string FormatMinutesSeconds(std::int64_t seconds);

/// "01:05:09", with as many hours as there are.
std::string FormatHoursMinutesSeconds(std::int64_t seconds);

/// "01:05:09" above an hour, else "05:09": unlimited lives and boosters.
std::string FormatClockCountdown(std::int64_t seconds);

/// "26h 5m" above an hour, else "05:09".
std::string FormatHoursCountdown(std::int64_t seconds);

/// "2d 3h" above a day, "3h 5m" above an hour, else "05:09": events and packs.
std::string FormatEventCountdown(std::int64_t seconds);

}  // namespace orvane
