#pragma once

#include "engine/core/calendar.h"

namespace orvane {

inline int SecondsSinceMidnight() { return Now().WholeSecondsSince(Now().date()); }

inline int SecondsToMidnight() { return kSecondsPerDay - SecondsSinceMidnight(); }

/// To the next Monday at 00:00, where the weekly offers' countdowns end.
inline int SecondsToEndOfWeek() {
  constexpr int kDaysPerWeek = 7;
  const int days_since_monday = static_cast<int>(Now().AddDays(-1).weekday());
  return (kDaysPerWeek - days_since_monday) * kSecondsPerDay - SecondsSinceMidnight();
}

}  // namespace orvane
