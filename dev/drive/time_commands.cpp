#include <cmath>

#include "dev/drive/commands.h"
#include "dev/drive/driver.h"
#include "engine/scene/app.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween_state.h"

namespace orvane {
namespace {

int SecondsPer(char unit) {
  switch (unit) {
    case 's':
      return 1;
    case 'm':
      return kSecondsPerMinute;
    case 'h':
      return kSecondsPerHour;
    case 'd':
      return kSecondsPerDay;
    default:
      FailDrive("a span of time ends in s, m, h or d");
  }
}

/// Reads "+3d", "-90m" or a date.
DateTime MomentOf(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) {
    const int unit = SecondsPer(text.back());
    const double seconds = ParseScriptNumber(text.substr(1, text.size() - 2)) * unit;
    return Now().AddSeconds(text.front() == '+' ? seconds : -seconds);
  }
  const auto moment = DateTime::Parse(text);
  if (!moment) FailDrive("\"{}\" is neither a span like +3d nor a date like \"2026-03-16 09:00:00\"", text);
  return *moment;
}

void SetClock(const ScriptLine& line) {
  App::Current().calendar().Set(MomentOf(line.size() > 2 ? line.Rest(1) : line.Word(1)));
}

/// Something is on its way somewhere: a tween that will end. Endless ones, such as a pulse, never come to rest.
bool Moving() {
  for (const auto& tween : App::Current().scheduler().tweens()) {
    if (tween->live() && !tween->done && std::isfinite(tween->total())) return true;
  }
  return false;
}

/// Until nothing has moved for a while, as a player sees a screen that has settled; an animation that pauses briefly
/// between its steps is not yet at rest.
void Rest(Driver& driver, double most) {
  constexpr double kStep = 1.0 / 60;
  constexpr double kQuiet = 0.5;
  double waited = 0;
  double still = 0;
  while (still < kQuiet && waited < most) {
    driver.Wait(kStep);
    waited += kStep;
    still = Moving() ? 0 : still + kStep;
  }
}

}  // namespace

void AddTimeCommands(Driver& driver) {
  driver.AddCommand({"wait SECONDS", 1, 1, [&](const ScriptLine& line) { driver.Wait(line.Number(1)); }});
  driver.AddCommand({"rest [SECONDS]", 0, 1, [&](const ScriptLine& line) {
                       constexpr double kMost = 5;
                       Rest(driver, line.size() > 1 ? line.Number(1) : kMost);
                     }});
  driver.AddCommand({"clock +3d | \"2026-03-16 09:00:00\"", 1, 2, SetClock});
  driver.AddCommand({"restart", 0, 0, [&](const ScriptLine&) { driver.Restart(Driver::Ending::kQuit); }});
  driver.AddCommand({"kill", 0, 0, [&](const ScriptLine&) { driver.Restart(Driver::Ending::kKill); }});
}

}  // namespace orvane
