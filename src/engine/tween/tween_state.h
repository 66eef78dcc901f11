#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace orvane {

class Scheduler;

/// Sets the target for a share of the way; back eases go below 0 and above 1.
using TweenApply = std::function<void(float)>;

/// One tween or sequence. Only the engine looks inside.
struct TweenState {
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

  Owner target;
  std::optional<Owner> owner;
  /// Counted from the moment it was made in, like a timer.
  int64_t start_tick = 0;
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
  bool done = false;
  bool stopped = false;

 private:
  void ShowRound(double share, bool backwards);
  void ShowWithoutCallbacks(double time);
  void Rewind();
};

Tween StartTween(Owner target, double seconds, std::function<TweenApply()> begin);
/// Moves every tween on to the step, and then catches up those that the callbacks made meanwhile.
void AdvanceTweens(Scheduler& scheduler);
/// Moves the tweens made as of a moment before the step on to it, in the step that made them, so that one made by a
/// late callback is not a step behind. Their callbacks may set timers due within the step.
void CatchUpTweens(Scheduler& scheduler);

}  // namespace orvane
