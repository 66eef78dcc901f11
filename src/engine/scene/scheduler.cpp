#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/moment.h"

namespace orvane {
namespace {

/// Beyond this, a sum of ticks could overflow: a delay this long (over two million years) never comes.
constexpr double kCountableTicks = 0x1p62;

/// The whole ticks of a delay, or none for one too long to count. One that would round below 0, or is not a number,
/// is a fault, while a sum of seconds a little under 0 is 0.
std::optional<int64_t> TicksOfDelay(double seconds) {
  const double ticks = seconds * kTicksPerSecond;
  if (!(ticks > -0.5)) Fail("a wait of {} seconds was asked for", seconds);
  if (ticks >= kCountableTicks) return std::nullopt;
  return std::llround(ticks);
}

/// At least one tick, so that a period cannot stall the step; 0, for a timer that fires once, when it never comes.
int64_t PeriodTicks(double seconds) {
  const std::optional<int64_t> ticks = TicksOfDelay(seconds);
  return ticks ? std::max<int64_t>(1, *ticks) : 0;
}

}  // namespace

void TaskState::Resume() {
  if (!coroutine || !waiting_for || stopped || !owner.alive()) return;
  waiting_for.reset();
  condition = nullptr;
  since = nullptr;
  coroutine.resume();
}

void TaskState::Discard() {
  stopped = true;
  if (!coroutine || !waiting_for) return;
  waiting_for.reset();
  coroutine.destroy();
}

TimerId Scheduler::AddTimer(Owner owner, double delay, std::optional<double> period, Callback callback) {
  if (!callback) return {};
  const std::optional<int64_t> wait = TicksOfDelay(delay);
  const int64_t every = period ? PeriodTicks(*period) : 0;
  const uint64_t id = ++last_timer_;
  const int64_t step_tick = step_ * kTicksPerStep;
  // A delay of 0 fires in the next step, as of the moment, but never as of one before the step that sets it.
  const int64_t due = wait == 0 ? std::max(moment_, step_tick - kTicksPerStep + 1) : moment_ + wait.value_or(0);
  timers_.emplace(id, Timer{std::move(owner), every, std::move(callback), due});
  if (wait) due_.emplace(*wait > 0 ? due : step_tick + 1, id);
  return TimerId(id);
}

void Scheduler::RunAt(int64_t tick, const Callback& callback) {
  AsOf(tick, [&] { RunGuarded(callback); });
}

void Scheduler::CancelTimer(uint64_t id) { const auto removed = timers_.extract(id); }

bool Scheduler::HasTimer(uint64_t id) const {
  const auto found = timers_.find(id);
  return found != timers_.end() && found->second.owner.alive();
}

void Scheduler::FireTimers() {
  const int64_t now = step_ * kTicksPerStep;
  while (!due_.empty() && due_.top().first <= now) {
    const uint64_t id = due_.top().second;
    due_.pop();
    const auto found = timers_.find(id);
    if (found == timers_.end()) continue;
    const int64_t due = found->second.due;
    if (found->second.period > 0 && found->second.owner.alive()) {
      found->second.due += found->second.period;
      due_.emplace(found->second.due, id);
      RunAt(due, Callback(found->second.callback));  // A copy, since the callback may cancel its own timer.
    } else {
      const auto timer = timers_.extract(found);
      if (timer.mapped().owner.alive()) RunAt(due, timer.mapped().callback);
    }
  }
}

bool Scheduler::ResumeTasks(TaskWait::Kind waiting_for, bool awaits_only) {
  bool resumed = false;
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (tasks_[i]->waiting_for != waiting_for || (awaits_only && !tasks_[i]->since)) continue;
    const std::shared_ptr<TaskState> task = tasks_[i];
    if (task->stopped || !task->owner.alive() || !task->coroutine) continue;
    try {
      if (task->condition && !task->condition()) continue;
      resumed = true;
      if (task->since) {
        RunAt(task->since(), [&task] { task->Resume(); });
      } else {
        task->Resume();
      }
    } catch (const std::exception& error) {
      ReportFault(error.what());
      task->Discard();
    }
  }
  return resumed;
}

void Scheduler::DiscardOrphanedTasks() {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    if (tasks_[i]->stopped || !tasks_[i]->owner.alive()) std::shared_ptr(tasks_[i])->Discard();
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->coroutine; });
}

void Scheduler::Clear() {
  // What is dropped may schedule more from its destructors.
  while (!tasks_.empty() || !timers_.empty() || !tweens_.empty()) {
    for (const auto& task : std::exchange(tasks_, {})) task->Discard();
    const auto timers = std::exchange(timers_, {});
    const auto tweens = std::exchange(tweens_, {});
  }
  due_ = {};
  fresh_tweens_ = 0;
}

void AsOfThisStep(const Callback& callback) {
  Scheduler& scheduler = App::Current().scheduler();
  scheduler.RunAt(scheduler.step() * kTicksPerStep, callback);
}

}  // namespace orvane
