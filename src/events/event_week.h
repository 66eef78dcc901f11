#pragma once

#include "engine/core/calendar.h"
#include "foundation/util/time_format.h"

namespace orvane {

/// Friday, Saturday or Sunday.
inline bool IsEventWeekend(DateTime moment) {
  return moment.weekday() >= Weekday::kFriday || moment.weekday() == Weekday::kSunday;
}

/// Until the next Monday begins: from a whole week down to 1, and round again.
inline int SecondsLeftInEventWeek(DateTime moment) {
  constexpr int kDaysPerWeek = 7;
  const int days_after_today = (kDaysPerWeek - static_cast<int>(moment.weekday())) % kDaysPerWeek;
  return SecondsToDayEnd(moment, days_after_today);
}

}  // namespace orvane
