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

void TweenState::AddPart(double at, std::shared_ptr<TweenState> part) {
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
  state->seconds = std::max(0.0, seconds);
  state->begin = std::move(begin);
  scheduler.tweens().push_back(state);
  return Tween(std::move(state));
}

namespace {

void SeekToMoment(TweenState& tween, const Scheduler& scheduler) {
  try {
    tween.Seek(static_cast<double>(scheduler.moment() - tween.start_tick) / kTicksPerSecond);
  } catch (const std::exception& error) {
    ReportFault(error.what());
    tween.stopped = true;
  }
}

}  // namespace

void AdvanceTweens(Scheduler& scheduler) {
  auto& tweens = scheduler.tweens();
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    if (!tweens[i]->nested) SeekToMoment(*tweens[i], scheduler);
  }
  // Those made meanwhile were made by the callbacks of those that ended, which run as of when they ended.
  scheduler.fresh_tweens() = count;
  CatchUpTweens(scheduler);
  std::erase_if(tweens, [](const auto& tween) { return tween->nested || tween->done || !tween->live(); });
  scheduler.fresh_tweens() = tweens.size();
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
    SeekToMoment(tween, scheduler);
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
  return {TaskWait::Kind::kCondition, 0, [tween] { return !tween.running(); },
          [state] { return state && state->done ? state->ended : App::Current().scheduler().moment(); }};
}

TweenState& Tween::state() const {
  if (!state_) Fail("an empty tween was used");
  return *state_;
}

Tween Tween::With(Ease ease, float overshoot) const {
  state().ease = ease;
  state().overshoot = overshoot;
  return *this;
}

Tween Tween::Delay(double seconds) const {
  state().delay = std::max(0.0, seconds);
  return *this;
}

Tween Tween::Loop(int count, Looping looping) const {
  state().loops = count < 0 ? kForever : std::max(count, 1);
  state().looping = looping;
  return *this;
}

Tween Tween::Then(Callback callback) const {
  if (callback) state().on_done.push_back(std::move(callback));
  return *this;
}

Tween Tween::EachStep(Callback callback) const {
  state().on_step = std::move(callback);
  return *this;
}

Tween Tween::OwnedBy(Owner owner) const {
  state().owner = std::move(owner);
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
  tween->Seek(tween->total());
}

}  // namespace orvane
