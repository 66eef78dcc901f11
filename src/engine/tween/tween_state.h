#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/scene/scheduler.h"
#include "engine/tween/tween.h"

namespace orvane {

/// Sets the target for a share of the way; back eases go below 0 and above 1.
using TweenApply = std::function<void(float)>;

/// One tween or sequence. Only the engine looks inside.
struct TweenState {
  static constexpr int64_t kUnplanned = std::numeric_limits<int64_t>::min();

  struct Part {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  explicit TweenState(Owner target) : target(std::move(target)) {}

  bool live() const { return !stopped && target.alive() && (!owner || owner->alive()); }
  /// With the delay and all loops; infinite for an endless one.
  double total() const;
  /// Moves on to `time` seconds after the start, running the callbacks that are passed.
  void Seek(double time);
  void AddPart(double at, std::shared_ptr<TweenState> part);
  /// Tells that what it calls back, or when, may have changed.
  void Edited() {
    calls_at = quiet_until = kUnplanned;
    // One that is due later in the step may now be due sooner in it. A part is seldom changed once it is one.
    if (nested || queued != kUnplanned) [[unlikely]]
      EditedInStepOrPart();
  }
  void EditedInStepOrPart();

  Owner target;
  std::optional<Owner> owner;
  /// Counted from the moment it was made in, like a timer.
  int64_t start_tick = 0;
  /// Orders it among the tweens due at one tick.
  uint64_t made = 0;
  /// Of one that is not part of a sequence: the last tick it was brought up to.
  int64_t sought_tick = std::numeric_limits<int64_t>::min();
  /// Of one that is not part of a sequence: the earliest tick at which seeking it may call back, once worked out, and
  /// the last step up to which it can then be brought without a care for the order of what is due.
  int64_t calls_at = kUnplanned;
  int64_t quiet_until = kUnplanned;
  /// The tick it is due at among what is due in the step, if it is; an entry at another tick was planned before a
  /// change, and is passed by.
  int64_t queued = kUnplanned;
  /// Once done, the tick at which it played out.
  int64_t ended = 0;
  double seconds = 0;
  double delay = 0;
  int loops = 1;
  Looping looping = Looping::kRestart;
  Ease ease = Ease::kOutQuad;
  float overshoot = kDefaultOvershoot;
  /// Reads the start value when the tween's turn comes, and gives what applies the change.
  std::function<TweenApply()> begin;
  TweenApply apply;
  std::vector<Callback> on_done;
  Callback on_step;
  /// Of a sequence, in the order of their starts.
  std::vector<Part> parts;
  double last_appended_at = 0;
  int round = 0;
  bool nested = false;
  /// A task awaits its end, which is then as much a callback as its own.
  bool awaited = false;
  bool done = false;
  bool stopped = false;

 private:
  void ShowRound(double share, bool backwards);
  void ShowWithoutCallbacks(double time);
  void Rewind();
};

Tween StartTween(Owner target, double seconds, std::function<TweenApply()> begin);
/// Brings the tweens that call back nothing up to the step, and puts the others among what is due in it.
void AdvanceTweens(Scheduler& scheduler);
/// Does the same for the tweens made as of a moment before the step, in the step that made them, so that one made by
/// a late callback is not a step behind.
void CatchUpTweens(Scheduler& scheduler);
/// Runs what falls due within the step in the order it does, whatever it is: timers, what the tweens call as they
/// and their parts play out, and tasks that await a tween or a task that has played out, each as of its own tick.
void RunAllThatIsDue(Scheduler& scheduler);
/// Most steps have nothing due, which costs only this look.
inline void RunWhatIsDue(Scheduler& scheduler) {
  if (scheduler.AnyDue()) RunAllThatIsDue(scheduler);
}

}  // namespace orvane
