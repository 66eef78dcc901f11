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
///     Countdown::Start(this, ui_.timeText, seconds_left, {}, FormatEventCountdown, {.hide = node()});
class Countdown : public Component {
 public:
  using SecondsLeft = std::function<std::int64_t()>;
  using Format = std::function<std::string(std::int64_t seconds)>;

  /// How a countdown looks once no time is left. One that starts with none looks so at once, in its first frame, and
  /// one that runs out looks so just before its end runs.
  struct Finished {
    /// Shown instead of the zero, unless empty.
    Wording text;
    /// Hidden, when set.
    Handle<Node> hide;
  };

  /// Replaces the label's countdown, and ends silently with `owner` or the label. `on_end` runs once, when no time is
  /// left, and never inside this call, even when none is left at the start; it may start the next countdown.
  static void Start(Owner owner, Handle<Label> label, SecondsLeft seconds_left, Callback on_end = {},
                    Format format = FormatEventCountdown, Finished finished = {});
  static void Until(Owner owner, Handle<Label> label, DateTime end, Callback on_end = {},
                    Format format = FormatEventCountdown, Finished finished = {});
  /// Leaves the text as it is.
  static void Stop(Handle<Label> label);

 private:
  TimerId ticks_;
};

}  // namespace orvane
