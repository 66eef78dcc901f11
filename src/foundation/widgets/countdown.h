#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/calendar.h"
#include "engine/ui/label.h"
#include "foundation/util/time_format.h"

namespace orvane {

/// Keeps a label on the time that is left: at once, and then every second until it has run out.
///
///     Countdown::Until(this, ui_.timeText, data.end_time, [this] { Close(); });
///     Countdown::Start(this, ui_.timeText, [this] { return SecondsLeft(); }, {}, FormatClockCountdown);
class Countdown : public Component {
 public:
  using SecondsLeft = std::function<std::int64_t()>;
  using Format = std::function<std::string(std::int64_t seconds)>;

  /// Replaces the label's countdown, and ends silently with `owner` or the label. `on_end` runs once, when no time is
  /// left, and never inside this call; it may start the next countdown.
  static void Start(Owner owner, Handle<Label> label, SecondsLeft seconds_left, Callback on_end = {},
                    Format format = FormatEventCountdown);
  static void Until(Owner owner, Handle<Label> label, DateTime end, Callback on_end = {},
                    Format format = FormatEventCountdown);
  /// Leaves the text as it is.
  static void Stop(Handle<Label> label);

 private:
  TimerId ticks_;
};

}  // namespace orvane
