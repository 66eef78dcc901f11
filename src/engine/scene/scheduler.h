#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <queue>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/app.h"
#include "engine/scene/task.h"

namespace orvane {

struct TaskState {
  explicit TaskState(Owner owner) : owner(std::move(owner)) {}
  void Resume();
  /// Unwinds the coroutine, if it is waiting.
  void Discard();

  Owner owner;
  /// Empty once the coroutine has ended.
  Task::Coroutine coroutine;
  /// Empty while the coroutine is executing.
  std::optional<TaskWait::Kind> waiting_for;
  std::function<bool()> condition;
  /// For a task that awaits a tween or a task: the tick it played out at, or none when it stopped or lost its target.
  std::function<std::optional<int64_t>()> since;
  /// The tick it ran to its end as of; empty while it runs, and for one that was stopped.
  std::optional<int64_t> ended;
  bool stopped = false;
  /// How many waits it has begun.
  uint64_t waits = 0;
};

struct TweenState;

/// Game time and all that waits for it: timers, tasks and tweens. Only the engine talks to it directly.
class Scheduler {
 public:
  ~Scheduler() { Clear(); }

  int64_t step() const { return step_; }
  /// The one notion of now, which GameTime(), GameTicks() and every new timer, task and tween read: while a timer's,
  /// a tween's or a task's callback runs, the tick that it was due, which may lie a little before the step; otherwise
  /// the step's own. So a chain of delays is as long as their sum, and does not round up to a whole step at each link.
  int64_t moment() const { return moment_; }
  double now() const { return static_cast<double>(moment_) / kTicksPerSecond; }
  /// Moves on to the next step, where the delays of 0 set in this one fall due.
  void Advance() {
    moment_ = ++step_ * kTicksPerStep;
    if (!next_step_.empty()) PutNextStepDue();
  }
  /// Runs the callback as of `tick`, which is no later than the step, and reports what it throws as a fault. This and
  /// AsOf are the only ways the moment changes within a step.
  void RunAt(int64_t tick, const Callback& callback);
  /// The same, for the engine's own work, which lets what it throws pass.
  template <class Work>
  void AsOf(int64_t tick, Work&& work) {
    struct Restore {
      int64_t& moment;
      int64_t outer;
      ~Restore() { moment = outer; }
    } const restore{moment_, std::exchange(moment_, std::min(tick, step_ * kTicksPerStep))};
    work();
  }

  /// A timer is due at moment() + delay, and fires in the first step at or after that, which may be later in this very
  /// step when the moment lies before it, but never inside the call. A delay of 0 fires in the next step as of the
  /// moment, so that it adds nothing to a chain, yet never as of a moment before the step that set it, so that a
  /// chain of them moves on a step a link. A repeating timer is next due a period after it was last due; a period of
  /// 0 (or one too short to count a tick) is such a chain of delays of 0, so it runs once a step. A delay or period
  /// below 0, or not a number, is a fault; one too long to count (infinity) never comes, so such a period fires once.
  TimerId AddTimer(Owner owner, double delay, std::optional<double> period, Callback callback);
  /// Fires in the next step, as of that step's own tick, like a task's NextFrame.
  void AtNextStep(Owner owner, Callback callback);
  void CancelTimer(uint64_t id);
  bool HasTimer(uint64_t id) const;
  /// The tick that the next timer due in this step runs as of, if there is one.
  std::optional<int64_t> NextTimerDue() const {
    if (due_.empty() || due_.top().first > step_ * kTicksPerStep) return std::nullopt;
    return due_.top().first;
  }
  /// Fires the timer that NextTimerDue names.
  void FireNextTimer();
  /// Whether anything may fall due within the step: a timer, a tween that calls back, or a tween made late.
  bool AnyDue() const { return !tweens_due_.empty() || AnyFreshTweens() || NextTimerDue(); }

  void AddTask(std::shared_ptr<TaskState> task) { tasks_.push_back(std::move(task)); }
  /// Goes on with the tasks whose wait is over; with `awaits_only`, only with those that awaited a tween or a task.
  /// Says whether any went on.
  bool ResumeTasks(TaskWait::Kind waiting_for, bool awaits_only = false);
  /// Notes a task that awaits a tween or another task, so that it can go on as soon as that has played out.
  void AddAwait(const std::shared_ptr<TaskState>& task) { awaits_.emplace_back(task, task->waits); }
  /// Goes on with the tasks whose tween or task has played out at a tick of its own, as of that tick, earliest first.
  /// Says whether any went on.
  bool ResumeEndedAwaits();
  bool AnyAwaits() const { return !awaits_.empty(); }
  /// Unwinds the tasks whose owner has ended.
  void DiscardOrphanedTasks();

  /// The tweens that are not part of a sequence, oldest first.
  std::vector<std::shared_ptr<TweenState>>& tweens() { return tweens_; }
  /// Where the tweens begin that were made after the step's tweens were last looked at: those made as of a moment
  /// before the step are to be brought up to it within the step.
  size_t& fresh_tweens() { return fresh_tweens_; }
  bool AnyFreshTweens() const { return fresh_tweens_ < tweens_.size(); }

  /// The tweens that call back within this step, by the tick they next do, then in the order they were made.
  struct TweenDue {
    int64_t tick;
    uint64_t made;
    std::shared_ptr<TweenState> tween;
    bool operator>(const TweenDue& other) const { return std::tie(tick, made) > std::tie(other.tick, other.made); }
  };
  std::priority_queue<TweenDue, std::vector<TweenDue>, std::greater<>>& tweens_due() { return tweens_due_; }
  /// Numbers the tweens in the order they are made.
  uint64_t NextTweenMade() { return ++last_tween_made_; }

  /// Drops everything without calling it.
  void Clear();

 private:
  struct Timer {
    Owner owner;
    /// In ticks, for a timer that repeats; 0 for one that runs once a step.
    std::optional<int64_t> period;
    Callback callback;
    /// The tick that its callback runs as of, which orders it among all that is due in a step. It is the tick it
    /// fires at, but for a delay of 0, which fires in the next step and yet adds nothing to a chain.
    int64_t due;
  };
  /// The tick to run as of and the id, which together give the firing order.
  using Due = std::pair<int64_t, uint64_t>;
  /// Stands for the tick of the step that a timer of AtNextStep fires in.
  static constexpr int64_t kTheNextStep = std::numeric_limits<int64_t>::min();

  void PutNextStepDue();
  /// The tick that a delay of 0 set now runs as of.
  int64_t DueWithNoDelay() const { return std::max(moment_, step_ * kTicksPerStep - kTicksPerStep + 1); }

  int64_t step_ = 0;
  int64_t moment_ = 0;
  uint64_t last_timer_ = 0;
  std::unordered_map<uint64_t, Timer> timers_;
  std::priority_queue<Due, std::vector<Due>, std::greater<>> due_;
  /// The delays of 0 set in this step, which fire in the next.
  std::vector<Due> next_step_;
  std::priority_queue<TweenDue, std::vector<TweenDue>, std::greater<>> tweens_due_;
  uint64_t last_tween_made_ = 0;
  /// With the count of waits that the task had begun, so that an entry for a wait that is over is passed by.
  std::vector<std::pair<std::weak_ptr<TaskState>, uint64_t>> awaits_;
  std::vector<std::shared_ptr<TaskState>> tasks_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  size_t fresh_tweens_ = 0;
};

}  // namespace orvane
