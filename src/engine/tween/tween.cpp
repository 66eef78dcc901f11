#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scheduler.h"
#include "engine/tween/tween_state.h"

namespace orvane {
namespace {

/// Sums of seconds are a little off, and a tween must still end in the same step as a timer of its length.
constexpr double kSlack = 1e-5;

/// Whether the target is this node or one of its components.
bool Targets(const TweenState& tween, const Node& node) {
  const Object* target = tween.target.get();
  return target == &node || std::ranges::find(node.components(), target) != node.components().end();
}

void StopWhereTargeted(TweenState& tween, const Node& node) {
  if (tween.target.get() == &node) tween.stopped = true;
  for (const auto& part : tween.parts) StopWhereTargeted(*part.tween, node);
}

bool RunsOn(const TweenState& tween, const Node& node) {
  if (!tween.live() || tween.done) return false;
  return Targets(tween, node) ||
         std::ranges::any_of(tween.parts, [&](const auto& part) { return RunsOn(*part.tween, node); });
}

}  // namespace

double TweenState::total() const {
  return loops == kForever ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
}

namespace {

/// Puts one that is due later in the step among what is due now, to be brought up to now in its turn, once the change
/// is over, and planned from there; the entry it had is passed by.
void Requeue(Scheduler& scheduler, const std::shared_ptr<TweenState>& tween) {
  tween->queued = std::max(scheduler.moment(), tween->sought_tick);
  scheduler.tweens_due().push({tween->queued, tween->made, tween});
}

}  // namespace

/// After a change to a part, whose sequence is not known, or to one that is due later in the step.
void TweenState::EditedInStepOrPart() {
  Scheduler& scheduler = App::Current().scheduler();
  if (nested) {
    for (const auto& tween : scheduler.tweens()) tween->calls_at = tween->quiet_until = kUnplanned;
  }
  if (scheduler.tweens_due().empty()) return;
  for (const auto& tween : scheduler.tweens()) {
    if (tween->queued != kUnplanned && (nested || tween.get() == this)) {
      Requeue(scheduler, tween);
    }
  }
}

void TweenState::AddPart(double at, std::shared_ptr<TweenState> part) {
  Edited();
  part->nested = true;
  seconds = std::max(seconds, at + (part->loops == kForever ? part->delay + part->seconds : part->total()));
  parts.insert(std::ranges::upper_bound(parts, at + kSlack, {}, &Part::at), {at, std::move(part)});
}

void TweenState::Seek(double time) {
  if (done || !live() || time + kSlack < delay) return;
  if (begin) apply = std::exchange(begin, nullptr)();

  const bool finished = time + kSlack >= total();
  const double rounds = seconds > 0 ? std::max(0.0, time - delay) / seconds : 0;
  const int current = finished ? loops - 1 : static_cast<int>(rounds);
  const auto backwards = [&] { return looping == Looping::kBackAndForth && round % 2 == 1; };
  // A round that played out is shown as of the moment it ended, which may lie within the step, so that the callbacks
  // of the parts that end with it run as of then, like this tween's own.
  Scheduler& scheduler = App::Current().scheduler();
  const auto end_of = [&](int of_round) {
    return scheduler.moment() - TicksOf(std::max(0.0, time - (delay + seconds * (of_round + 1))));
  };
  for (; round < current && live(); ++round) {
    scheduler.AsOf(end_of(round), [&] { ShowRound(1, backwards()); });
    for (const Part& part : parts) part.tween->Rewind();
  }
  if (live() && finished) {
    scheduler.AsOf(end_of(loops - 1), [&] { ShowRound(1, backwards()); });
  } else if (live()) {
    ShowRound(rounds - current, backwards());
  }
  if (on_step && live()) RunGuarded(on_step);
  if (!finished || !live()) return;
  done = true;
  ended = end_of(loops - 1);
  for (size_t i = 0; i < on_done.size(); ++i) scheduler.RunAt(ended, Callback(on_done[i]));
}

void TweenState::ShowRound(double share, bool backwards) {
  if (backwards) return ShowWithoutCallbacks(delay + (1 - share) * seconds);
  if (apply) return apply(Eased(ease, share, overshoot));
  const double time = seconds * (ease == Ease::kLinear ? share : Eased(ease, share, overshoot));
  for (size_t i = 0; i < parts.size() && parts[i].at <= time + kSlack && live(); ++i) {
    parts[i].tween->Seek(time - parts[i].at);
  }
}

void TweenState::ShowWithoutCallbacks(double time) {
  if (!live() || begin) return;
  const float way = Eased(ease, seconds > 0 ? (time - delay) / seconds : time >= delay, overshoot);
  if (apply) return apply(way);
  // The parts that lie ahead go back to their starts, last first; then those under way have the final word.
  for (const Part& part : parts | std::views::reverse) {
    if (part.at > way * seconds) part.tween->ShowWithoutCallbacks(-1);
  }
  for (const Part& part : parts) {
    if (part.at <= way * seconds) part.tween->ShowWithoutCallbacks(way * seconds - part.at);
  }
}

void TweenState::Rewind() {
  done = false;
  round = 0;
  for (const Part& part : parts) part.tween->Rewind();
}

Tween StartTween(Owner target, double seconds, std::function<TweenApply()> begin) {
  Scheduler& scheduler = App::Current().scheduler();
  auto state = std::make_shared<TweenState>(std::move(target));
  state->start_tick = scheduler.moment();
  state->made = scheduler.NextTweenMade();
  state->seconds = std::max(0.0, seconds);
  state->begin = std::move(begin);
  scheduler.tweens().push_back(state);
  return Tween(std::move(state));
}

namespace {

constexpr int64_t kNeverSought = std::numeric_limits<int64_t>::min();
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
/// kSlack in ticks, rounded up.
constexpr int64_t kSlackTicks = 1;
static_assert(kSlack * kTicksPerSecond <= kSlackTicks);

void SeekToMoment(TweenState& tween, const Scheduler& scheduler) {
  try {
    tween.Seek(static_cast<double>(scheduler.moment() - tween.start_tick) / kTicksPerSecond);
  } catch (const std::exception& error) {
    ReportFault(error.what());
    tween.stopped = true;
  }
}

/// Whether its end calls back, or lets a task that awaits it go on.
bool EndCalls(const TweenState& tween) { return !tween.on_done.empty() || tween.awaited; }

/// Whether seeking the tween can call anything of its own or of its parts'.
bool Calls(const TweenState& tween) {
  return EndCalls(tween) || tween.on_step ||
         std::ranges::any_of(tween.parts, [](const auto& part) { return Calls(*part.tween); });
}

/// The earliest time after `from` and up to `to`, in the tween's own seconds, at which seeking it may call back: its
/// end, the end of a part, or the end of a round of a sequence that calls back, after which its parts play again.
/// `steps_at` is a time at which a step begins, where it is sought, or not a number for a part.
std::optional<double> NextCallback(const TweenState& tween, double from, double to, double steps_at) {
  if (tween.done || !tween.live()) return std::nullopt;
  std::optional<double> next;
  // What has not played out yet comes no earlier than now.
  const auto consider = [&](double time) {
    time = std::max(time, from);
    if (time <= to + kSlack && (!next || time < *next)) next = time;
  };
  const double total = tween.total();
  if (EndCalls(tween) && std::isfinite(total)) consider(total);
  if (tween.parts.empty() || !Calls(tween)) return next;
  if (tween.seconds <= 0) {
    consider(tween.delay);
    return next;
  }
  const double round_start = tween.delay + tween.seconds * tween.round;
  const double round_end = round_start + tween.seconds;
  if (tween.loops == kForever || tween.round < tween.loops - 1) consider(round_end);
  if (tween.looping == Looping::kBackAndForth && tween.round % 2 == 1) return next;  // Played back without calls.
  const bool linear = tween.ease == Ease::kLinear;
  const bool falls_back = FallsBack(tween.ease);
  const auto inner = [&](double time) {
    const double share = (time - round_start) / tween.seconds;
    return linear ? time - round_start
                  : tween.seconds * Eased(tween.ease, std::clamp(share, 0.0, 1.0), tween.overshoot);
  };
  // The first moment at which the sequence's own time reaches `time`; for an ease, sought by halving.
  const auto outer = [&](double time) {
    if (linear) return round_start + time;
    double low = std::max(from, round_start);
    double high = std::min(to, round_end);
    if (inner(low) + kSlack >= time) return low;
    if (falls_back) {
      // Halving would find a later pass as soon as the way falls back between, so each step is looked at first, and
      // the halving kept to the first that has passed it.
      constexpr double kStep = static_cast<double>(kTicksPerStep) / kTicksPerSecond;
      double at = std::isnan(steps_at) ? low + kStep : steps_at + (std::floor((low - steps_at) / kStep) + 1) * kStep;
      for (; at < high && inner(at) + kSlack < time; at += kStep) low = at;
      high = std::min(at, high);
    }
    for (int halving = 0; halving < 40 && inner(low) + kSlack < time; ++halving) {
      const double middle = (low + high) / 2;
      (inner(middle) + kSlack < time ? low : high) = middle;
    }
    return high;
  };
  const double begun = from < round_start ? -1 : inner(from);
  // One that falls back may pass a share before its end that it is below by then.
  const double reached = falls_back ? tween.seconds : inner(std::min(to, round_end));
  for (const TweenState::Part& part : tween.parts) {
    if (part.at > reached + kSlack) break;
    if (const auto in_part =
            NextCallback(*part.tween, begun - part.at, reached - part.at, std::numeric_limits<double>::quiet_NaN())) {
      consider(outer(part.at + *in_part));
    }
  }
  return next;
}

/// A time of the tween's own, in seconds, at which a step begins.
double StepsAt(const TweenState& tween) {
  const int64_t into_step = ((tween.start_tick % kTicksPerStep) + kTicksPerStep) % kTicksPerStep;
  return static_cast<double>(into_step == 0 ? 0 : kTicksPerStep - into_step) / kTicksPerSecond;
}

/// Puts a tween that calls back within the step among what is due, at the tick it next may; one that does not is
/// brought up to the step at once, unless it calls back at every step, which it then does last. When it next may call
/// back is worked out once, and again only after it has been brought up to that tick or has been changed.
void Plan(Scheduler& scheduler, const std::shared_ptr<TweenState>& tween) {
  const int64_t step_tick = scheduler.step() * kTicksPerStep;
  if (tween->nested || tween->done || !tween->live() || tween->sought_tick >= step_tick) return;
  if (tween->calls_at == TweenState::kUnplanned) {
    const double from = tween->sought_tick == kNeverSought
                            ? -std::numeric_limits<double>::infinity()
                            : static_cast<double>(tween->sought_tick - tween->start_tick) / kTicksPerSecond;
    tween->calls_at = kNever;
    // Most are no sequences, and only their ends may call back.
    const double total = tween->total();
    const std::optional<double> next =
        !tween->parts.empty() ? NextCallback(*tween, from, std::numeric_limits<double>::infinity(), StepsAt(*tween))
        : EndCalls(*tween) && std::isfinite(total) ? std::optional(std::max(total, from))
                                                   : std::nullopt;
    if (next) {
      tween->calls_at = tween->start_tick + static_cast<int64_t>(std::ceil(*next * kTicksPerSecond - 1e-6));
      if (tween->sought_tick != kNeverSought) tween->calls_at = std::max(tween->calls_at, tween->sought_tick + 1);
    }
    tween->quiet_until = tween->on_step ? TweenState::kUnplanned : tween->calls_at - kSlackTicks - 1;
  }
  // A callback less than the slack of a seek past the step is run by the seek to the step, so it takes its turn.
  if (tween->calls_at <= step_tick + kSlackTicks || tween->on_step) {
    tween->queued = tween->calls_at <= step_tick + kSlackTicks ? std::min(tween->calls_at, step_tick) : step_tick;
    scheduler.tweens_due().push({tween->queued, tween->made, tween});
  } else {
    scheduler.AsOf(step_tick, [&] { SeekToMoment(*tween, scheduler); });
    tween->sought_tick = step_tick;
  }
}

void SeekAt(Scheduler& scheduler, const Scheduler::TweenDue& due) {
  TweenState& tween = *due.tween;
  if (due.tick != tween.queued) return;  // Planned before a change.
  tween.queued = TweenState::kUnplanned;
  if (tween.nested || tween.done || !tween.live()) return;
  scheduler.AsOf(due.tick, [&] { SeekToMoment(tween, scheduler); });
  tween.sought_tick = due.tick;
  tween.calls_at = tween.quiet_until = TweenState::kUnplanned;
  Plan(scheduler, due.tween);
}

}  // namespace

void AdvanceTweens(Scheduler& scheduler) {
  auto& tweens = scheduler.tweens();
  std::erase_if(tweens, [](const auto& tween) { return tween->nested || tween->done || !tween->live(); });
  const size_t count = tweens.size();
  const int64_t step_tick = scheduler.step() * kTicksPerStep;
  scheduler.AsOf(step_tick, [&] {
    for (size_t i = 0; i < count; ++i) {
      TweenState& tween = *tweens[i];
      // Most call nothing within the step, as was worked out before, and only move on to it.
      if (tween.quiet_until >= step_tick) {
        SeekToMoment(tween, scheduler);
        tween.sought_tick = step_tick;
      } else {
        Plan(scheduler, tweens[i]);
      }
    }
  });
  scheduler.fresh_tweens() = count;
}

void CatchUpTweens(Scheduler& scheduler) {
  const auto& tweens = scheduler.tweens();
  const int64_t step_tick = scheduler.step() * kTicksPerStep;
  // More may be made as this goes on; the vector may move, but not the tweens.
  for (size_t& i = scheduler.fresh_tweens(); i < tweens.size(); ++i) {
    TweenState& tween = *tweens[i];
    if (tween.start_tick >= step_tick || tween.nested) continue;
    // One of no length is a delay of 0: it ends in the next step, and never as of a moment before the step that made
    // it, so that one that starts another as it ends moves on a step a link instead of holding the step for ever.
    if (tween.total() * kTicksPerSecond < 0.5) {
      tween.start_tick = std::max(tween.start_tick, step_tick - kTicksPerStep + 1);
      continue;
    }
    Plan(scheduler, std::shared_ptr(tweens[i]));
  }
}

void RunAllThatIsDue(Scheduler& scheduler) {
  auto& tweens_due = scheduler.tweens_due();
  for (;;) {
    if (scheduler.AnyFreshTweens()) CatchUpTweens(scheduler);
    const std::optional<int64_t> timer = scheduler.NextTimerDue();
    if (!tweens_due.empty() && (!timer || tweens_due.top().tick <= *timer)) {
      const Scheduler::TweenDue due = tweens_due.top();
      tweens_due.pop();
      SeekAt(scheduler, due);
    } else if (timer) {
      scheduler.FireNextTimer();
    } else {
      break;
    }
    if (scheduler.AnyAwaits()) scheduler.ResumeEndedAwaits();
  }
}

Tween Sequence(Owner owner) { return StartTween(std::move(owner), 0, nullptr).With(Ease::kLinear); }

void StopTweens(NodeRef target) {
  for (const auto& tween : App::Current().scheduler().tweens()) StopWhereTargeted(*tween, *target);
}

bool IsTweening(NodeRef target) {
  return std::ranges::any_of(App::Current().scheduler().tweens(),
                             [&](const auto& tween) { return !tween->nested && RunsOn(*tween, *target); });
}

TaskWait operator co_await(const Tween& tween) {
  const std::shared_ptr<TweenState> state = tween.state_;
  if (state) {
    state->awaited = true;
    state->Edited();
  }
  return {TaskWait::Kind::kCondition, 0, [tween] { return !tween.running(); },
          [state] { return state && state->done ? std::optional(state->ended) : std::nullopt; }};
}

TweenState& Tween::state() const {
  if (!state_) Fail("an empty tween was used");
  return *state_;
}

Tween Tween::With(Ease ease, float overshoot) const {
  state().ease = ease;
  state().overshoot = overshoot;
  state().Edited();
  return *this;
}

Tween Tween::Delay(double seconds) const {
  state().delay = std::max(0.0, seconds);
  state().Edited();
  return *this;
}

Tween Tween::Loop(int count, Looping looping) const {
  state().loops = count < 0 ? kForever : std::max(count, 1);
  state().looping = looping;
  state().Edited();
  return *this;
}

Tween Tween::Then(Callback callback) const {
  if (callback) state().on_done.push_back(std::move(callback));
  state().Edited();
  return *this;
}

Tween Tween::EachStep(Callback callback) const {
  state().on_step = std::move(callback);
  state().Edited();
  return *this;
}

Tween Tween::OwnedBy(Owner owner) const {
  state().owner = std::move(owner);
  state().Edited();
  return *this;
}

Tween Tween::Append(const Tween& part) const {
  state().last_appended_at = state().seconds;
  return Join(part);
}

Tween Tween::Join(const Tween& part) const { return Insert(state().last_appended_at, part); }

Tween Tween::Insert(double at, const Tween& part) const {
  if (state().begin || state().apply) Fail("only a sequence can hold other tweens");
  if (part.state_) state().AddPart(at, part.state_);
  return *this;
}

Tween Tween::Wait(double seconds) const {
  state().last_appended_at = state().seconds;
  state().seconds += std::max(0.0, seconds);
  state().Edited();
  return *this;
}

Tween Tween::Call(Callback callback) const {
  state().last_appended_at = state().seconds;
  return CallAt(state().seconds, std::move(callback));
}

Tween Tween::CallAt(double at, Callback callback) const {
  return Insert(at, Sequence(state().target).Then(std::move(callback)));
}

bool Tween::running() const { return state_ && !state_->done && state_->live(); }

void Tween::Stop() const {
  if (state_) state_->stopped = true;
}

void Tween::Finish() const {
  if (!running()) return;
  const std::shared_ptr<TweenState> tween = state_;  // A callback may overwrite this handle.
  if (tween->loops == kForever) tween->loops = tween->round + 1;
  tween->Edited();
  tween->Seek(tween->total());
}

}  // namespace orvane
