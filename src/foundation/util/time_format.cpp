/*
 * Turns counts of seconds into countdown texts by whole division, so what is left of the smallest
 * unit shown is dropped and not rounded. The countdowns hand shorter times down:
 * FormatEventCountdown to FormatHoursCountdown, and that to FormatMinutesSeconds, which raises
 * negative times to zero.
 */
#include "foundation/util/time_format.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/calendar.h"
#include "engine/ui/label.h"
#include "foundation/language/language_manager.h"

namespace orvane {
namespace {

struct UnitWords {
  std::string_view key;
  std::string_view english;
};

// Indexed by TimeUnits, so the rows must keep the order of its enumerators.
constexpr std::array<UnitWords, 4> kUnitWords = {{
    {"time_days_hours", "{0}d {1}h"},
    {"time_hours_minutes", "{0}h {1}m"},
    {"time_hours", "{0}h"},
    {"time_minutes", "{0}m"},
}};

}  // namespace

std::string FormatInUnits(TimeUnits units, std::int64_t larger, std::int64_t smaller) {
  const UnitWords& words = kUnitWords[static_cast<std::size_t>(units)];
  // The English words above also serve the first game language, which therefore needs no lookup.
  const bool translated = Translator::Exists() && !Translator::Instance().language().empty() &&
                          Translator::Instance().language() != kGameLanguages[0].tag;
  const std::string pattern =
      translated ? LanguageManager::Instance().GetStringByKey(words.key) : std::string(words.english);
  return FillPlaceholders(pattern, {std::to_string(larger), std::to_string(smaller)});
}

int SecondsToDayEnd(DateTime moment, int days_after) {
  // At 23:00 with one day after: 2 * 86400 - 82800 = 90000 seconds, or 25 hours.
  return (days_after + 1) * kSecondsPerDay - moment.WholeSecondsSince(moment.date());
}

std::string FormatMinutesSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string FormatHoursMinutesSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // The remainder is under an hour, so its minutes keep to two digits: 3909 splits into 1 and 309,
  // which gives "01:05:09".
  return fmt::format("{:02}:{}", seconds / kSecondsPerHour, FormatMinutesSeconds(seconds % kSecondsPerHour));
}

std::string FormatClockCountdown(std::int64_t seconds) {
  return seconds > kSecondsPerHour ? FormatHoursMinutesSeconds(seconds) : FormatMinutesSeconds(seconds);
}

std::string FormatHoursCountdown(std::int64_t seconds) {
  if (seconds <= kSecondsPerHour) return FormatMinutesSeconds(seconds);
  return FormatInUnits(TimeUnits::kHoursMinutes, seconds / kSecondsPerHour,
                       seconds % kSecondsPerHour / kSecondsPerMinute);
}

std::string FormatEventCountdown(std::int64_t seconds) {
  if (seconds <= kSecondsPerDay) return FormatHoursCountdown(seconds);
  // 183600 seconds are 2 days and 10800 over, which makes 3 hours.
  return FormatInUnits(TimeUnits::kDaysHours, seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour);
}

}  // namespace orvane
