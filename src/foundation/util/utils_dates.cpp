/*
 * Measures spans between moments in whole days or in hours with a fraction. The functions that
 * take dates drop the time of day first, while those that take texts compare full moments: from
 * 23:00 to 01:00 the next day is 1 day for the former and 0 for the latter.
 */
#include "engine/core/log.h"
#include "foundation/util/utils.h"

namespace orvane::Utils {
namespace {

int WholeDays(DateTime later, DateTime earlier) {
  return static_cast<int>((later.ticks() - earlier.ticks()) / (DateTime::kTicksPerSecond * kSecondsPerDay));
}

DateTime Parsed(std::string_view text) { return DateTime::Parse(text).value_or(DateTime()); }

}  // namespace

int ContnueTime(DateTime moment, int year, int month, int day) {
  return WholeDays(moment.date(), DateTime(year, month, day));
}

int ContnueDays(DateTime later, DateTime earlier) {
  const int days = WholeDays(later.date(), earlier.date());
  LogInfo(" allDate.Days {}", days);
  return days;
}

int ContnueTime(std::string_view later, std::string_view earlier) { return WholeDays(Parsed(later), Parsed(earlier)); }

int ContnueTimeNow(std::string_view earlier) { return WholeDays(Now(), Parsed(earlier)); }

double ContnueTimeHour(DateTime later, DateTime earlier) { return later.SecondsSince(earlier) / kSecondsPerHour; }

}  // namespace orvane::Utils
