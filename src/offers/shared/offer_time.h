#pragma once

#include "engine/core/calendar.h"
#include "events/event_week.h"
#include "foundation/util/time_format.h"

namespace orvane {

inline int SecondsToMidnight() { return SecondsToDayEnd(Now()); }

/// To the next Monday at 00:00, where the weekly offers' countdowns end.
inline int SecondsToEndOfWeek() { return SecondsLeftInEventWeek(Now()); }

}  // namespace orvane
