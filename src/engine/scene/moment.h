#pragma once

#include "engine/core/object.h"

namespace orvane {

/// Runs the callback at once, but as of the step itself rather than as of the moment that a late callback was due, so
/// that the timers it starts keep pace with the calendar, which moves a frame at a time.
void AsOfThisStep(const Callback& callback);

}  // namespace orvane
