#include "foundation/util/time_format.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/calendar.h"

namespace orvane {

int SecondsToDayEnd(DateTime moment, int days_after) {
  return (days_after + 1) * kSecondsPerDay - moment.WholeSecondsSince(moment.date());
}

std::string FormatMinutesSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string FormatHoursMinutesSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{}", seconds / kSecondsPerHour, FormatMinutesSeconds(seconds % kSecondsPerHour));
}

std::string FormatClockCountdown(std::int64_t seconds) {
  return seconds > kSecondsPerHour ? FormatHoursMinutesSeconds(seconds) : FormatMinutesSeconds(seconds);
}

std::string FormatHoursCountdown(std::int64_t seconds) {
  if (seconds <= kSecondsPerHour) return FormatMinutesSeconds(seconds);
  return fmt::format("{}h {}m", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute);
}

std::string FormatEventCountdown(std::int64_t seconds) {
  if (seconds <= kSecondsPerDay) return FormatHoursCountdown(seconds);
  return fmt::format("{}d {}h", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour);
}

}  // namespace orvane
