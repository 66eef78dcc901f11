#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/moment.h"
#include "engine/tween/tween_state.h"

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

/// The ticks of a period, which may be 0 (a run a step); none, for a timer that fires once, when it never comes.
std::optional<int64_t> PeriodTicks(double seconds) { return TicksOfDelay(seconds); }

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

void Scheduler::PutNextStepDue() {
  // Nothing here calls back, so nothing is added meanwhile, and the list keeps its room for the next step.
  for (auto [tick, id] : next_step_) {
    if (tick == kTheNextStep) {
      const auto found = timers_.find(id);
      if (found == timers_.end()) continue;
      tick = found->second.due = moment_;
    }
    due_.emplace(tick, id);
  }
  next_step_.clear();
}

TimerId Scheduler::AddTimer(Owner owner, double delay, std::optional<double> period, Callback callback) {
  if (!callback) return {};
  const std::optional<int64_t> wait = TicksOfDelay(delay);
  const std::optional<int64_t> every = period ? PeriodTicks(*period) : std::nullopt;
  const uint64_t id = ++last_timer_;
  // A delay of 0 fires in the next step, as of the moment, but never as of one before the step that sets it.
  const int64_t due = wait == 0 ? DueWithNoDelay() : moment_ + wait.value_or(0);
  timers_.emplace(id, Timer{std::move(owner), every, std::move(callback), due});
  if (wait == 0) {
    next_step_.emplace_back(due, id);
  } else if (wait) {
    due_.emplace(due, id);
  }
  return TimerId(id);
}

void Scheduler::AtNextStep(Owner owner, Callback callback) {
  const uint64_t id = ++last_timer_;
  timers_.emplace(id, Timer{std::move(owner), std::nullopt, std::move(callback), kTheNextStep});
  next_step_.emplace_back(kTheNextStep, id);
}

void Scheduler::RunAt(int64_t tick, const Callback& callback) {
  AsOf(tick, [&] { RunGuarded(callback); });
}

void Scheduler::CancelTimer(uint64_t id) { const auto removed = timers_.extract(id); }

bool Scheduler::HasTimer(uint64_t id) const {
  const auto found = timers_.find(id);
  return found != timers_.end() && found->second.owner.alive();
}

void Scheduler::FireNextTimer() {
  const uint64_t id = due_.top().second;
  due_.pop();
  const auto found = timers_.find(id);
  if (found == timers_.end()) return;
  Timer& timer = found->second;
  const int64_t due = timer.due;
  if (timer.period && timer.owner.alive()) {
    if (*timer.period > 0) {
      timer.due += *timer.period;
      due_.emplace(timer.due, id);
    } else {
      // As though the callback set a delay of 0: the next step, and never a burst within this one.
      timer.due = std::max(due, step_ * kTicksPerStep - kTicksPerStep + 1);
      next_step_.emplace_back(timer.due, id);
    }
    RunAt(due, Callback(timer.callback));  // A copy, since the callback may cancel its own timer.
  } else {
    const auto ended = timers_.extract(found);
    if (ended.mapped().owner.alive()) RunAt(due, ended.mapped().callback);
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
        RunAt(task->since().value_or(moment_), [&task] { task->Resume(); });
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

bool Scheduler::ResumeEndedAwaits() {
  struct Ended {
    int64_t tick;
    std::shared_ptr<TaskState> task;
    uint64_t wait;
  };
  std::vector<Ended> ended;
  std::erase_if(awaits_, [&](const auto& entry) {
    const std::shared_ptr<TaskState> task = entry.first.lock();
    if (!task || task->waits != entry.second || !task->waiting_for || !task->since || task->stopped ||
        !task->owner.alive() || !task->coroutine) {
      return true;
    }
    try {
      if (!task->condition()) return false;
      const std::optional<int64_t> tick = task->since();
      if (!tick) return false;  // Left for the step's own look at the tasks, as of the step.
      ended.push_back({*tick, task, entry.second});
    } catch (const std::exception& error) {
      ReportFault(error.what());
      task->Discard();
    }
    return true;
  });
  std::ranges::stable_sort(ended, {}, &Ended::tick);
  for (const Ended& each : ended) {
    if (each.task->waits == each.wait) RunAt(each.tick, [&each] { each.task->Resume(); });
  }
  return !ended.empty();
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
  next_step_.clear();
  // A tween kept by a handle is no longer due in any step.
  for (; !tweens_due_.empty(); tweens_due_.pop()) tweens_due_.top().tween->queued = TweenState::kUnplanned;
  awaits_.clear();
  fresh_tweens_ = 0;
}

void AsOfThisStep(const Callback& callback) {
  Scheduler& scheduler = App::Current().scheduler();
  scheduler.RunAt(scheduler.step() * kTicksPerStep, callback);
}

}  // namespace orvane
