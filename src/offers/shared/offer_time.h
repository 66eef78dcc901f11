#pragma once

#include "engine/core/calendar.h"
#include "events/event_week.h"

namespace orvane {

inline int SecondsSinceMidnight() { return Now().WholeSecondsSince(Now().date()); }

inline int SecondsToMidnight() { return kSecondsPerDay - SecondsSinceMidnight(); }

/// To the next Monday at 00:00, where the weekly offers' countdowns end.
inline int SecondsToEndOfWeek() { return SecondsLeftInEventWeek(Now()); }

}  // namespace orvane
