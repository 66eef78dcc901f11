#include "foundation/widgets/countdown.h"

#include <algorithm>

#include "engine/scene/moment.h"
#include "engine/scene/node.h"

namespace orvane {

void Countdown::Start(Owner owner, Handle<Label> label, SecondsLeft seconds_left, Callback on_end, Format format,
                      Finished finished) {
  const auto show = [=] {
    const std::int64_t left = std::max<std::int64_t>(seconds_left(), 0);
    if (left > 0 || finished.text.text.empty()) {
      label->SetText(format(left));
    } else {
      label->SetText(finished.text);
    }
    if (left == 0 && finished.hide) finished.hide->Hide();
    return left;
  };
  const auto tick = [=] {
    if (!owner.alive()) return Stop(label);
    if (show() > 0) return;
    const Callback ended = on_end;  // Stopping the timer lets go of this closure.
    Stop(label);
    if (ended) ended();
  };
  auto& countdown = label->node().GetOrAdd<Countdown>();
  countdown.ticks_.Cancel();
  // With no time left the finished look shows at once, and only the end waits for the next step. The ticks read the
  // calendar, so they count from this step even when a late callback starts them.
  AsOfThisStep([&] { countdown.ticks_ = countdown.Every(show() > 0 ? 1 : 0, 1, tick); });
}

void Countdown::Until(Owner owner, Handle<Label> label, DateTime end, Callback on_end, Format format,
                      Finished finished) {
  // Rounded up, so that the end is never reported before it has come.
  const auto seconds_left = [end] {
    return (end.ticks() - Now().ticks() + DateTime::kTicksPerSecond - 1) / DateTime::kTicksPerSecond;
  };
  Start(std::move(owner), std::move(label), seconds_left, std::move(on_end), std::move(format), std::move(finished));
}

void Countdown::Stop(Handle<Label> label) {
  if (const auto countdown = label->node().TryGet<Countdown>()) countdown->ticks_.Cancel();
}

}  // namespace orvane
