#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

#include <gmock/gmock.h>

#include "engine/scene/built.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

using testing::ElementsAre;

/// A span given in ticks, in seconds: the tests of what falls due within a step name their moments in ticks.
constexpr double InTicks(int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

class TimeTest : public EngineTest {
 protected:
  ~TimeTest() override { app_.reset(); }
  Callback Note(std::string what) {
    return [this, what] { trace_.push_back(fmt::format("{}@{}", what, StepCount() - since_)); };
  }
  /// Like Note, in ticks since `begun`.
  Callback Stamp(std::string what, int64_t begun) {
    return [this, what, begun] { trace_.push_back(fmt::format("{}@{}", what, GameTicks() - begun)); };
  }

  /// Each link waits for its delay and then starts the next.
  void Chain(std::vector<double> delays, size_t link = 0) {
    if (link == delays.size()) return;
    root().After(delays[link], [this, delays, link] {
      Note(std::to_string(link + 1))();
      Chain(delays, link + 1);
    });
  }

  Task Waits(Owner, std::vector<double> delays) {
    for (size_t link = 0; link < delays.size(); ++link) {
      co_await Seconds(delays[link]);
      Note(std::to_string(link + 1))();
    }
  }

  /// Polls for some frames, as a task that watches something does, and then waits.
  Task FramesThenWaits(Owner, int frames, double seconds) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    Note("polled")();
    co_await Seconds(seconds);
    Note("waited")();
  }

  /// Polls with delays of 0, as a link that waits for something might, and then starts `then`.
  void PollThen(int polls, Callback then) {
    if (polls == 0) return then();
    root().After(0, [this, polls, then] { PollThen(polls - 1, then); });
  }

  Task PollsWithNoWaitThenWaits(Owner, int polls, double seconds) {
    for (int poll = 0; poll < polls; ++poll) co_await Seconds(0);
    Note("polled")();
    co_await Seconds(seconds);
    Note("waited")();
  }

  /// Waits, then plays a tween shorter than a step and tells the time after it.
  Task WaitsThenMovesBriefly(Owner, Handle<Node> node, double* time) {
    co_await Seconds(0.11);
    co_await MoveTo(node, {0, 50}, 0.005);
    *time = GameTime();
    Note("task's tween")();
  }

  /// Waits, then plays two tweens shorter than a step, one after the other.
  Task WaitsThenMovesTwiceBriefly(Owner, Handle<Node> node) {
    co_await Seconds(0.11);
    co_await MoveTo(node, {0, 50}, 0.002);
    Note("first")();
    co_await MoveTo(node, {0, 0}, 0.002);
    Note("second")();
  }

  Task AwaitsWaits(Owner owner, std::vector<double> delays, double then) {
    co_await Waits(owner, std::move(delays));
    co_await Seconds(then);
    Note("after")();
  }

  Task MovesThenWaits(Owner, Handle<Node> node) {
    co_await Seconds(0.11);
    co_await MoveTo(node, {10, 0}, 0.11);
    Note("moved")();
    co_await Seconds(0.11);
    Note("waited")();
  }

  Task Timeline(Owner, Handle<Node> node) {
    const std::shared_ptr<void> on_unwind(nullptr, [this](void*) { Note("unwound")(); });
    Note("begun")();
    co_await Seconds(0.1);
    Note("waited")();
    co_await MoveTo(node, {10, 0}, 0.1);
    Note("moved")();
    co_await Until([this] { return go_; });
    Note("ended")();
  }

  Task FrameWaits(Owner, Handle<Node> doomed) {
    Note("begun")();
    co_await FrameEnd();
    Note(doomed ? "frame end" : "too late")();
    co_await NextFrame();
    Note(doomed ? "still there" : "next frame")();
  }

  struct TraceCase {
    const char* name;
    std::function<void()> start;
    std::vector<std::string> trace;
  };
  /// Starts each case on its own, from the step it starts in, and compares what it noted within `seconds`.
  template <size_t kCount>
  void ExpectTraces(const TraceCase (&cases)[kCount], double seconds) {
    for (const auto& [name, start, trace] : cases) {
      trace_.clear();
      since_ = StepCount();
      start();
      Wait(seconds);
      EXPECT_EQ(trace_, trace) << name;
    }
  }

  std::vector<std::string> trace_;
  /// The step that Note counts from.
  int64_t since_ = 0;
  bool go_ = false;
};

TEST_F(TimeTest, TimersFireByDueTimeThenCreationOrderAndEndWithTheirOwner) {
  const auto hidden = Group(root(), "hidden").Hidden();
  const auto doomed = Group(root(), "doomed");
  root().After(0.1f, Note("a"));
  root().After(0.095, Note("earlier"));
  hidden->After(0.1, Note("b"));
  doomed->After(0.1, Note("doomed"));
  root().After(0.1, Note("cancelled")).Cancel();
  root().After(0, [&] { root().After(0, Note("zero")); });
  TimerId repeating = root().Every(0.2, 0.05, Note("tick"));
  root().After(0.26, [&] { repeating.Cancel(); });
  doomed->Destroy();
  Wait(1);
  EXPECT_THAT(trace_, ElementsAre("zero@2", "earlier@6", "a@6", "b@6", "tick@12", "tick@15"));
}

// 0.11 s is 6.6 steps, 0.125 s 7.5 and 0.183 s 10.98: whatever a callback starts counts from when the callback was
// due, so that the links of a chain do not each round up to a whole step.
TEST_F(TimeTest, WhatACallbackStartsCountsFromWhenTheCallbackWasDue) {
  const auto node = Group(root(), "node");
  const TraceCase cases[] = {
      {"one delay", [&] { Chain({0.11}); }, {"1@7"}},
      {"two delays", [&] { Chain({0.125, 0.125}); }, {"1@8", "2@15"}},
      {"three delays", [&] { Chain({0.11, 0.11, 0.11}); }, {"1@7", "2@14", "3@20"}},
      {"odd delays", [&] { Chain({0.05, 0.11, 0.183}); }, {"1@3", "2@10", "3@21"}},
      {"a task's waits", [&] { Waits(root(), {0.11, 0.11, 0.11}); }, {"1@7", "2@14", "3@20"}},
      {"a task's tween", [&] { MovesThenWaits(root(), node); }, {"moved@14", "waited@20"}},
      {"a task that awaits another", [&] { AwaitsWaits(root(), {0.11, 0.11}, 0.11); }, {"1@7", "2@14", "after@20"}},
      {"a task's two short tweens after a wait",
       [&] { WaitsThenMovesTwiceBriefly(root(), node); },
       {"first@7", "second@7"}},
      {"frames, then a wait", [&] { FramesThenWaits(root(), 10, 0.1); }, {"polled@10", "waited@16"}},
      {"frames after a late callback, then a wait",
       [&] { root().After(0.11, [&] { FramesThenWaits(root(), 3, 0.1); }); },
       {"polled@10", "waited@16"}},
      {"a tween between timers",
       [&] {
         root().After(0.125, [&] {
           Note("timer")();
           MoveTo(node, {10, 0}, 0.125).Then([&] {
             Note("tween")();
             root().After(0.125, Note("after"));
           });
         });
       },
       {"timer@8", "tween@15", "after@23"}},
      {"a sequence's call",
       [&] {
         root().After(0.125, [&] {
           Sequence(node).Wait(0.125).Call([&] {
             Note("call")();
             root().After(0.125, Note("after"));
           });
         });
       },
       {"call@15", "after@23"}},
      {"a repeating timer",
       [&] {
         root().After(0.125, [&] {
           auto ticks = std::make_shared<int>(0);
           auto every = std::make_shared<TimerId>();
           *every = root().Every(0.125, 0.125, [this, ticks, every] {
             Note("tick")();
             if (++*ticks == 3) every->Cancel();
           });
         });
       },
       {"tick@15", "tick@23", "tick@30"}},
      {"no delay, and a short one",
       [&] {
         root().After(0.125, [&] {
           root().After(0, Note("none"));
           root().After(0.001, Note("short"));  // Due before the step that fired its maker, so later in that step.
           Note("maker")();
         });
       },
       {"maker@8", "short@8", "none@9"}},
      {"no delay in a chain",
       [&] {
         root().After(0.125, [&] {
           root().After(0, [&] {
             Note("none")();
             root().After(0.125, Note("after"));  // 0.25 s from the start.
           });
         });
       },
       {"none@9", "after@15"}},
  };
  ExpectTraces(cases, 1);
}

// A delay of 0 adds nothing to a chain, yet a chain of them must not hold the moment at its first link while the steps
// go by: each link moves on a step, and what the last one starts counts from the step that set it, as after a single
// delay of 0. So a 0.5 s wait or tween after 60 polls ends 30 steps after the last poll was set, not at once.
TEST_F(TimeTest, PollingWithDelaysOfZeroKeepsPaceWithTheSteps) {
  const auto node = Group(root(), "node");
  const TraceCase cases[] = {
      {"timers, then a wait",
       [&] {
         PollThen(60, [&] {
           Note("polled")();
           root().After(0.5, Note("waited"));
         });
       },
       {"polled@60", "waited@89"}},
      {"timers, then a tween",
       [&] {
         PollThen(60, [&] {
           Note("polled")();
           MoveTo(node, {10, 0}, 0.5).Then(Note("moved"));
         });
       },
       {"polled@60", "moved@89"}},
      {"a task's waits of 0, then a wait",
       [&] { PollsWithNoWaitThenWaits(root(), 60, 0.5); },
       {"polled@60", "waited@89"}},
      {"one delay of 0 after a late callback still adds nothing",
       [&] {
         root().After(0.11, [&] {
           PollThen(1, [&] {
             Note("polled")();
             root().After(0.11, Note("waited"));  // 0.22 s from the start: 13.2 steps.
           });
         });
       },
       {"polled@8", "waited@14"}},
  };
  ExpectTraces(cases, 2);
}

// The parts of a sequence that end with it, or with one of its loop's rounds, call back as of when that ended, not as
// of the step that found it over: 0.125 s is 7.5 steps, so a wait of as much started there ends in the 15th, not the
// 16th.
TEST_F(TimeTest, WhatTheEndOfASequenceOrOfARoundCallsIsAsOfWhenItEnded) {
  const auto node = Group(root(), "node");
  const auto then_wait = [this](std::string what) -> Callback {
    return [this, what] {
      Note(what)();
      root().After(0.125, Note("after " + what));
    };
  };
  const TraceCase cases[] = {
      {"a sequence's last call",
       [&] { Sequence(node).Wait(0.125).Call(then_wait("call")); },
       {"call@8", "after call@15"}},
      {"a part's end with the sequence's",
       [&] { Sequence(node).Append(MoveTo(node, {1, 0}, 0.125).Then(then_wait("part"))); },
       {"part@8", "after part@15"}},
      {"a loop's first round",
       [&] { Sequence(node).Wait(0.125).Call(then_wait("round")).Loop(2); },
       {"round@8", "round@15", "after round@15", "after round@23"}},
  };
  ExpectTraces(cases, 1);
}

// A tween of no length that starts another as it ends is a chain of delays of 0: a link a step, whether it began in a
// step or late, and never one step held for ever.
TEST_F(TimeTest, TweensOfNoLengthThatStartEachOtherMoveOnAStepALink) {
  const auto node = Group(root(), "node");
  int ends = 0;
  std::function<void()> tween;
  std::function<void()> again = [&] {
    if (++ends < 1000) tween();
  };
  const struct {
    const char* what;
    std::function<void()> tween;
    bool late;
  } cases[] = {
      {"a move", [&] { MoveTo(node, {1, 1}, 0).Then(again); }, false},
      {"a move, begun late", [&] { MoveTo(node, {1, 1}, 0).Then(again); }, true},
      {"a sequence's call, begun late", [&] { Sequence(node).Call(again); }, true},
  };
  for (const auto& [what, start, late] : cases) {
    ends = 0;
    tween = start;
    if (late) {
      root().After(0.11, tween);
    } else {
      tween();
    }
    Wait(0.5);
    EXPECT_NEAR(ends, late ? 24 : 31, 1) << what;
    ends = 1000;
    Wait(0.1);
  }
}

// Inside a late callback, GameTime() and whatever starts there read one moment, the one the callback was due at: a
// tween made there moves in that very step, and one that ends within it calls back in it.
TEST_F(TimeTest, WhatALateCallbackReadsAndStartsIsAsOfWhenItWasDue) {
  const auto node = Group(root(), "node");
  const auto other = Group(root(), "other");
  const auto third = Group(root(), "third");
  double time = 0;
  double after_tween = 0;
  WaitsThenMovesBriefly(root(), third, &after_tween);
  root().After(0.11, [&] {  // Due at 6.6 steps, fired in the 7th.
    time = GameTime();
    Note("timer")();
    MoveTo(node, {120, 0}, 0.2).With(Ease::kLinear);
    MoveTo(other, {0, 50}, 0.005).Then([&] {  // Ends at 6.9 steps.
      Note("short tween")();
      root().After(0.001, Note("after it"));  // At 6.96 steps, still within the 7th.
    });
  });
  Wait(7.0 / kStepsPerSecond);
  EXPECT_DOUBLE_EQ(time, 0.11);
  EXPECT_NEAR(after_tween, 0.115, 1e-9);
  EXPECT_NEAR(node->position().x, 4, 1e-3);  // 0.4 steps of 12.
  // The task's tween and the short one end together, and the task's was made first.
  EXPECT_THAT(trace_, ElementsAre("timer@7", "task's tween@7", "short tween@7", "after it@7"));
}

// A delay that cannot be counted must neither fire at once nor wrap around: one too long never comes, and one that is
// not a number or lies below 0 is a fault in the code that asked for it.
TEST_F(TimeTest, ADelayTooLongNeverComesAndOneBelowZeroOrNotANumberIsAFault) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    double delay;
    std::optional<double> period;
    int calls;
    int faults;
  } cases[] = {
      {"infinite", kInfinity, std::nullopt, 0, 0},
      {"beyond counting", 1e300, std::nullopt, 0, 0},
      {"ten million years", 3e14, std::nullopt, 0, 0},
      {"not a number", std::nan(""), std::nullopt, 0, 1},
      {"below 0", -0.5, std::nullopt, 0, 1},
      {"minus infinity", -kInfinity, std::nullopt, 0, 1},
      {"a sum of seconds a little under 0", 0.3 - 0.1 - 0.2, std::nullopt, 1, 0},
      {"an infinite period", 0.1, kInfinity, 1, 0},
      {"a period that is not a number", 0.1, std::nan(""), 0, 1},
      {"a period below 0", 0.1, -0.1, 0, 1},
  };
  for (const auto& [what, delay, period, calls, faults] : cases) {
    int called = 0;
    TimerId timer;
    RunGuarded([&] {
      timer = period ? root().Every(delay, *period, [&] { ++called; }) : root().After(delay, [&] { ++called; });
    });
    Wait(1);
    EXPECT_EQ(called, calls) << what;
    EXPECT_EQ(TakeFaults(), faults) << what;
    EXPECT_EQ(timer.pending(), calls == 0 && faults == 0) << what;
    timer.Cancel();
  }
}

TEST_F(TimeTest, ATaskThatWaitsForNotANumberOfSecondsEndsWithAFault) {
  trace_.clear();
  Waits(root(), {std::nan("")});
  Wait(0.1);
  EXPECT_TRUE(trace_.empty());
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(TimeTest, ARepeatingTimerKeepsItsPeriodEvenWhenItIsShorterThanAStep) {
  int calls = 0;
  root().Every(0.007, 0.007, [&] { ++calls; });
  Wait(1);
  EXPECT_EQ(calls, 142);  // 1 / 0.007 = 142.9
}

// A period of 0 is a chain of delays of 0: a run a step, as of the moment the last run set it, however the timer was
// begun and however long its callback takes. A burst of runs within one step would stall the frame.
TEST_F(TimeTest, ARepeatingTimerWithNoPeriodRunsOnceAStep) {
  const struct {
    const char* what;
    bool late;
    double first;
    double period;
    bool slow;
  } cases[] = {
      {"begun in a step", false, 0, 0, false},
      {"begun late", true, 0, 0, false},
      {"begun late, first due within the step", true, 0.001, 0, false},
      {"a period too short to count", false, 0, 1e-9, false},
      {"a slow callback", false, 0, 0, true},
  };
  for (const auto& [what, late, first, period, slow] : cases) {
    std::vector<int64_t> steps;
    std::vector<int64_t> moments;
    TimerId timer;
    const Callback run = [&] {
      if (!steps.empty() && steps.back() == StepCount()) timer.Cancel();  // A burst: stop it before it stalls.
      steps.push_back(StepCount());
      moments.push_back(GameTicks());
      if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    const Callback start = [&] { timer = root().Every(first, period, run); };
    const int64_t begun = StepCount();
    if (late) {
      root().After(0.11, start);  // Fired in the 7th step, as of 6.6 steps.
    } else {
      start();
    }
    Wait(0.5);
    timer.Cancel();
    // Late, a first delay of 0 fires in the step after the 7th, and a short one later in the 7th itself.
    const int64_t first_step = !late ? begun + 1 : first > 0 ? begun + 7 : begun + 8;
    ASSERT_FALSE(steps.empty()) << what;
    EXPECT_EQ(steps.front(), first_step) << what;
    EXPECT_EQ(steps.back(), begun + 30) << what;
    EXPECT_EQ(std::ssize(steps), steps.back() - steps.front() + 1) << what;  // One a step, none left out.
    EXPECT_TRUE(std::ranges::is_sorted(moments)) << what;
    EXPECT_LE(moments.back(), steps.back() * kTicksPerStep) << what;
  }
}

// What falls due within one step runs in the order it was due, whatever it is, so that the moment never goes back:
// timers, the ends of tweens and of a sequence's parts, and tasks that await a tween, as one order.
TEST_F(TimeTest, WhatIsDueInAStepRunsInTheOrderItWasDue) {
  const auto node = Group(root(), "node");
  const auto other = Group(root(), "other");
  const auto third = Group(root(), "third");
  const auto fourth = Group(root(), "fourth");
  const auto stopped = Group(root(), "stopped");
  const auto fifth = Group(root(), "fifth");
  const int64_t begun = GameTicks();
  // Ticks from the start; a step is 1000 of them, so all but the last three fall due in the 7th step.
  const auto stamp = [&](std::string what) { return Stamp(std::move(what), begun); };
  struct Awaits {
    static Task Move(Owner, Handle<Node> target, double seconds, Callback then) {
      co_await MoveTo(target, {0, 10}, seconds);
      then();
    }
    static Task Frame(Owner, Callback then) {
      co_await NextFrame();
      then();
    }
  };
  trace_.clear();
  // Made first, so at the tick it ends it comes first, though a call of its own came earlier.
  Sequence(fifth).Wait(InTicks(6150)).Call(stamp("first's call")).Wait(InTicks(450)).Then(stamp("first's end"));
  MoveTo(node, {10, 0}, InTicks(6600)).Then(stamp("late tween"));
  MoveTo(other, {10, 0}, InTicks(6400)).Then(stamp("early tween"));
  const Tween doomed = MoveTo(stopped, {10, 0}, InTicks(6900)).Then(stamp("stopped tween"));
  Sequence(fourth).Wait(InTicks(6100)).Call(stamp("sequence's call"));
  Awaits::Move(root(), third, InTicks(6300), stamp("task"));
  root().After(InTicks(6200), [&] {
    stamp("timer")();
    root().After(0, stamp("no delay"));
    Awaits::Frame(root(), stamp("next frame"));
  });
  root().After(InTicks(6500), [&] {
    stamp("second timer")();
    doomed.Stop();
  });
  root().After(InTicks(7100), stamp("timer of the next step"));
  Wait(0.2);
  EXPECT_THAT(trace_, ElementsAre("sequence's call@6100", "first's call@6150", "timer@6200", "task@6300",
                                  "early tween@6400", "second timer@6500", "first's end@6600", "late tween@6600",
                                  "no delay@6200", "timer of the next step@7100", "next frame@8000"));
}

// A tween that called nothing when it began, or whose part called nothing, may be given a callback later; it then
// takes its turn among what is due like any other.
TEST_F(TimeTest, ACallbackGivenToATweenLaterStillRunsInTheOrderItWasDue) {
  const auto node = Group(root(), "node");
  const auto held = Group(root(), "held");
  const auto other = Group(root(), "other");
  const int64_t begun = GameTicks();
  const auto stamp = [&](std::string what) { return Stamp(std::move(what), begun); };
  trace_.clear();
  const Tween tween = MoveTo(node, {10, 0}, InTicks(6600));
  const Tween part = MoveTo(held, {10, 0}, InTicks(6500));
  Sequence(other).Append(part).Wait(InTicks(1000));
  root().After(InTicks(6200), stamp("timer"));
  root().After(InTicks(3000), [&] {
    tween.Then(stamp("tween"));
    part.Then(stamp("part"));
  });
  Wait(0.2);
  EXPECT_THAT(trace_, ElementsAre("timer@6200", "part@6500", "tween@6600"));
}

// A sequence's call runs as of the moment its eased time first passes it, and takes its turn there, also with an ease
// that falls back below the call before it ends (a bounce, an elastic), where halving alone would find a later pass.
TEST_F(TimeTest, AnEasedSequenceCallsWhenItsWayFirstPassesTheCall) {
  for (const Ease ease :
       {Ease::kOutQuad, Ease::kOutBack, Ease::kOutBounce, Ease::kInBounce, Ease::kOutElastic, Ease::kInOutElastic}) {
    const auto node = Group(root(), "node");
    const int64_t begun = GameTicks();
    int64_t first_pass = 0;
    while (Eased(ease, static_cast<float>(first_pass) / kTicksPerSecond) < 0.9f) ++first_pass;
    std::vector<int64_t> ticks;
    int calls = 0;
    Sequence(node)
        .Wait(1)
        .CallAt(0.9,
                [&] {
                  ++calls;
                  ticks.push_back(GameTicks() - begun);
                })
        .With(ease);
    // Mid-step, so that a call run too early or too late in its step shows.
    TimerId timer =
        root().Every(0.5 / kStepsPerSecond, 1.0 / kStepsPerSecond, [&] { ticks.push_back(GameTicks() - begun); });
    Wait(1.1);
    timer.Cancel();
    const auto call = std::ranges::find_if(ticks, [](int64_t tick) { return tick % (kTicksPerStep / 2) != 0; });
    ASSERT_NE(call, ticks.end()) << static_cast<int>(ease);
    EXPECT_EQ(calls, 1) << static_cast<int>(ease);
    // Its moment is taken back by how far the eased time has gone past the call by the next tick, which a steep ease
    // makes a few dozen ticks, yet never a step.
    EXPECT_NEAR(*call, first_pass, 30) << static_cast<int>(ease);
    EXPECT_TRUE(std::ranges::is_sorted(ticks)) << static_cast<int>(ease);
    node->Destroy();
    Wait(0.05);
  }
}

// Whatever changes when a tween calls back after it began, on the tween or on a sequence, is taken up: the callback
// comes at the new tick, in its turn among what is due.
TEST_F(TimeTest, ATweenChangedAfterItBeganCallsBackWhenItNowShould) {
  struct Awaits {
    static Task Move(Owner, Tween tween, Callback then) {
      co_await tween;
      then();
    }
  };
  const struct {
    const char* what;
    std::function<Tween(Handle<Node>, Callback)> make;
    std::function<void(Tween, Handle<Node>, Callback)> change;
    int64_t tick;
  } cases[] = {
      {"a delay cut",
       [](auto node, auto call) { return MoveTo(node, {1, 0}, InTicks(12750)).Delay(InTicks(9000)).Then(call); },
       [](Tween tween, auto, auto) { tween.Delay(InTicks(3000)); }, 15750},
      {"loops cut", [](auto node, auto call) { return MoveTo(node, {1, 0}, InTicks(5375)).Loop(3).Then(call); },
       [](Tween tween, auto, auto) { tween.Loop(2); }, 10750},
      {"an ease given",
       [](auto node, auto call) { return Sequence(node).Wait(InTicks(20000)).CallAt(InTicks(18000), call); },
       [](Tween tween, auto, auto) { tween.With(Ease::kOutQuad); }, 13675},
      {"a call inserted", [](auto node, auto) { return Sequence(node).Wait(InTicks(20000)); },
       [](Tween tween, auto, auto call) { tween.CallAt(InTicks(12750), call); }, 12750},
      {"a part inserted", [](auto node, auto) { return Sequence(node).Wait(InTicks(20000)); },
       [](Tween tween, auto node, auto call) {
         tween.Insert(InTicks(4000), Sequence(node).Wait(InTicks(8750)).Then(call));
       },
       12750},
      {"awaited", [](auto node, auto) { return MoveTo(node, {1, 0}, InTicks(12750)); },
       [](Tween tween, auto node, auto call) { Awaits::Move(node, tween, call); }, 12750},
      {"finished", [](auto node, auto call) { return MoveTo(node, {1, 0}, InTicks(30000)).Then(call); },
       [](Tween tween, auto, auto) { tween.Finish(); }, 6000},
  };
  // Each falls due after the timer in the middle of its step, so that one run early, by a move that took no heed of the
  // change, shows as well as one run late.
  for (const auto& [what, make, change, tick] : cases) {
    const auto node = Group(root(), "node");
    const int64_t begun = GameTicks();
    std::vector<int64_t> ticks;
    int64_t called = -1;
    const Callback call = [&] {
      called = GameTicks() - begun;
      ticks.push_back(called);
    };
    const Tween tween = make(node, call);
    root().After(InTicks(6000), [&] { change(tween, node, call); });
    TimerId timer = root().Every(InTicks(500), InTicks(kTicksPerStep), [&] { ticks.push_back(GameTicks() - begun); });
    Wait(0.6);
    timer.Cancel();
    EXPECT_EQ(called, tick) << what;
    EXPECT_TRUE(std::ranges::is_sorted(ticks)) << what;
    node->Destroy();
    Wait(0.05);
  }
}

// A tween that is to call back later in the step may be changed by a callback before that so that it calls back
// sooner in the same step; it then does so in its turn, and not at the tick it was to.
TEST_F(TimeTest, ATweenChangedWithinTheStepItCallsBackInTakesItsNewTurn) {
  const auto node = Group(root(), "node");
  const auto held = Group(root(), "held");
  const int64_t begun = GameTicks();
  const auto stamp = [&](std::string what) { return Stamp(std::move(what), begun); };
  trace_.clear();
  // Both are due at 6900 in the 7th step, and come sooner once changed at 6200.
  const Tween tween = MoveTo(node, {1, 0}, InTicks(3400)).Delay(InTicks(3500)).Then(stamp("tween"));
  const Tween part = MoveTo(held, {1, 0}, InTicks(6500));
  Sequence(root()).Insert(0, part).CallAt(InTicks(6900), stamp("sequence's call"));
  root().After(InTicks(6200), [&] {
    tween.Delay(InTicks(3000));
    part.Then(stamp("part"));
  });
  root().After(InTicks(6600), stamp("timer"));
  // Put off to the next step, it is not moved on within the change, but in its turn.
  const auto later = Group(root(), "later");
  const Tween put_off = MoveTo(later, {100, 0}, InTicks(6800)).With(Ease::kLinear).Then(stamp("put off"));
  root().After(InTicks(6300), [&] {
    const float before = later->position().x;
    put_off.Delay(InTicks(500));
    EXPECT_EQ(later->position().x, before);
  });
  Wait(0.2);
  EXPECT_THAT(trace_, ElementsAre("tween@6400", "part@6500", "timer@6600", "sequence's call@6900", "put off@7300"));
  EXPECT_EQ(later->position().x, 100);
}
TEST_F(TimeTest, GameSpeedMultipliesGameTimeButNotTheCalendar) {
  app().SetSpeed(3);
  Wait(2);
  EXPECT_DOUBLE_EQ(GameTime(), 6);
  EXPECT_EQ(Now().ToString(), "2026-03-03 12:00:02");
}

TEST_F(TimeTest, ATaskRunsAtOnceUpToItsFirstWait) {
  const Task task = Timeline(root(), root().AddChild("node"));
  Wait(0.5);
  EXPECT_TRUE(task.running());
  go_ = true;
  Frame();
  EXPECT_FALSE(task.running());
  EXPECT_THAT(trace_, ElementsAre("begun@0", "waited@6", "moved@12", "ended@31", "unwound@31"));
}

TEST_F(TimeTest, HidingANodeStopsNeitherItsTweensNorItsTasks) {
  const auto node = Group(root(), "node").Hidden();
  go_ = true;
  Timeline(node, node);
  Wait(0.5);
  EXPECT_THAT(trace_, testing::Contains(testing::StartsWith("ended@")));
  EXPECT_EQ(node->position(), Vec2(10, 0));
}

TEST_F(TimeTest, AFrameEndComesAfterTheStepsTimersAndBeforeItsDestructions) {
  const auto doomed = Group(root(), "doomed");
  root().After(0.1, [&] {
    doomed->Destroy();
    FrameWaits(root(), doomed);
  });
  root().After(0.1, Note("timer"));
  Wait(0.2);
  EXPECT_THAT(trace_, ElementsAre("begun@6", "timer@6", "frame end@6", "next frame@7"));
}

TEST_F(TimeTest, ATaskUnwindsWhenItsOwnerEndsOrItFaults) {
  const auto owner = Group(root(), "owner");
  Timeline(owner, owner);
  owner->Destroy();
  Wait(0.5);
  Timeline(root(), owner);
  Wait(0.5);
  EXPECT_THAT(trace_, ElementsAre("begun@0", "unwound@1", "begun@30", "waited@36", "unwound@36"));
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(TimeTest, ASequencePlaysItsPartsInTimeFromWhereTheLastLeftOff) {
  const auto node = Group(root(), "node");
  Sequence(node)
      .Wait(0.1)
      .Append(MoveTo(node, {100, 0}, 0.2))
      .Join(ScaleTo(node, 2.f, 0.1).Then(Note("scaled")))
      .Call(Note("called"))
      .Append(MoveTo(node, {100, 100}, 0.2).With(Ease::kLinear))
      .CallAt(0.05, Note("early"))
      .Then(Note("done"));
  Wait(0.2);
  EXPECT_NEAR(node->position().x, 75, 0.01);  // Out-quad, half way.
  Wait(0.2);
  EXPECT_NEAR(glm::distance(node->position(), Vec2(100, 50)), 0, 0.01);
  Wait(0.2);
  EXPECT_THAT(trace_, ElementsAre("early@3", "scaled@12", "called@18", "done@30"));
}

TEST_F(TimeTest, AdditiveMovesBlendAndPunchesAndLoopsEndWhereTheyShould) {
  const auto node = Group(root(), "node");
  MoveBy(node, {30, 0}, 0.3);
  MoveBy(node, {0, 20}, 0.2).With(Ease::kOutBack);
  PunchPosition(node, {50, 50}, 0.4);
  Sequence(node).Append(ScaleTo(node, 2.f, 0.1)).Append(ScaleTo(node, 3.f, 0.1)).Loop(2, Looping::kBackAndForth);
  Sequence(node).Wait(0.1).Call(Note("round")).Loop(3);
  Wait(1);
  EXPECT_NEAR(glm::distance(node->position(), Vec2(30, 20)), 0, 0.001);
  EXPECT_EQ(node->scale(), Vec2(1, 1));
  EXPECT_THAT(trace_, ElementsAre("round@6", "round@12", "round@18"));
}

TEST_F(TimeTest, ATweenEndsSilentlyWithItsTargetWhileASequenceGoesOn) {
  const auto gone = Group(root(), "gone");
  const auto stopped = Group(root(), "stopped");
  MoveTo(gone, {1, 1}, 0.2).Then(Note("gone"));
  Sequence(root()).Append(MoveTo(gone, {1, 1}, 0.1)).Join(MoveTo(stopped, {1, 1}, 0.1)).Then(Note("sequence"));
  gone->Destroy();
  StopTweens(stopped);
  Wait(1);
  EXPECT_THAT(trace_, ElementsAre("sequence@6"));
  EXPECT_EQ(stopped->position(), Vec2(0, 0));
}

TEST_F(TimeTest, GameSpeedStaysBetweenOneAndSix) {
  for (const auto& [asked, got] : {std::pair{0, 1}, {1, 1}, {6, 6}, {9, 6}}) {
    app().SetSpeed(asked);
    EXPECT_EQ(app().speed(), got) << asked;
  }
}

TEST_F(TimeTest, EachKindOfTweenEndsOnItsTarget) {
  const struct {
    const char* kind;
    Tween (*start)(Node& node);
    bool (*ended)(const Node& node);
  } cases[] = {
      {"jump", [](Node& node) { return JumpTo(node, {100, 0}, 50, 0.3, Space::kAnchored, 2); },
       [](const Node& node) { return node.position() == Vec2(100, 0); }},
      {"path", [](Node& node) { return MoveAlong(node, {{0, 100}, {100, 100}, {100, 0}}, 0.3); },
       [](const Node& node) { return glm::distance(node.position(), Vec2(100, 0)) < 0.001f; }},
      {"size", [](Node& node) { return SizeTo(node, {30, 40}, 0.3); },
       [](const Node& node) { return node.size() == Vec2(30, 40); }},
      {"fill", [](Node& node) { return FillTo(node, 0.25f, 0.3); },
       [](const Node& node) { return node.Get<Image>().fill() == 0.25f; }},
      {"group fade", [](Node& node) { return FadeTo(node, 0.5f, 0.3); },
       [](const Node& node) { return node.alpha() == 0.5f; }},
      {"turn", [](Node& node) { return RotateBy(node, 720, 0.3); },
       [](const Node& node) { return node.rotation() == 720; }},
  };
  for (const auto& [kind, start, ended] : cases) {
    Node& node = *Group(root(), kind).Size(10);
    node.Add<Image>();
    bool then = false;
    start(node).Then([&] { then = true; });
    Wait(0.15);
    EXPECT_FALSE(ended(node) || then) << kind;
    Wait(0.2);
    EXPECT_TRUE(ended(node) && then) << kind;
  }
}

TEST_F(TimeTest, ABackEaseOvershootsByItsAmountAndAStoppedTweenStaysPut) {
  const auto node = Group(root(), "node");
  float far = 0;
  for (const auto& [overshoot, beyond] : {std::pair{kDefaultOvershoot, true}, {0.f, false}}) {
    node->SetPosition({0, 0});
    far = 0;
    MoveTo(node, {100, 0}, 0.3).With(Ease::kOutBack, overshoot).EachStep([&] {
      far = std::max(far, node->position().x);
    });
    Wait(0.5);
    EXPECT_EQ(far > 100.01f, beyond) << overshoot;
  }

  bool then = false;
  const Tween move = MoveTo(node, {0, 0}, 0.3).Then([&] { then = true; });
  Wait(0.1);
  move.Stop();
  const Vec2 stopped = node->position();
  Wait(0.5);
  EXPECT_EQ(node->position(), stopped);
  EXPECT_TRUE(stopped.x > 0 && stopped.x < 100 && !then && !move.running());
}

TEST_F(TimeTest, ASequenceTakesInsertedPartsAndOneEaseOverTheWhole) {
  const auto a = Group(root(), "a");
  const auto b = Group(root(), "b");
  Sequence(root())
      .Append(MoveTo(a, {100, 0}, 0.1).With(Ease::kLinear))
      .Append(MoveTo(a, {200, 0}, 0.1).With(Ease::kLinear))
      .Insert(0.05, MoveTo(b, {100, 0}, 0.1).With(Ease::kLinear))
      .With(Ease::kInQuad);
  Wait(0.1);
  EXPECT_NEAR(a->position().x, 50, 0.5);  // A quarter of the whole, eased in.
  EXPECT_EQ(b->position().x, 0);
  Wait(0.1);
  EXPECT_EQ(a->position().x, 200);
  EXPECT_EQ(b->position().x, 100);
}

// The stand-in server reads the calendar on its own threads while the game moves it on. Each Set here is a day later,
// so a reader must never see time go back: a mix of the old moment and the new one's frames would.
TEST(CalendarTest, AnotherThreadNeverSeesHalfOfASet) {
  constexpr int kSets = 20000;
  constexpr int kFramesEach = 20;
  const DateTime start(2026, 3, 3);
  Calendar calendar;
  calendar.Set(start);
  std::atomic<bool> done = false;
  std::atomic<int> backwards = 0;
  std::jthread reader([&] {
    for (DateTime last = start; !done;) {
      const DateTime now = calendar.Now();
      backwards += now < last;
      last = std::max(last, now);
    }
  });
  for (int set = 1; set <= kSets; ++set) {
    calendar.Set(start.AddDays(set));
    for (int frame = 0; frame < kFramesEach; ++frame) calendar.AdvanceFrame();
  }
  done = true;
  reader.join();
  EXPECT_EQ(backwards, 0);
}

TEST(DateTimeTest, KnowsTheCalendar) {
  const DateTime leap_day = *DateTime::Parse("2028-02-29 23:59:58");
  EXPECT_EQ(leap_day.AddSeconds(2).ToString(), "2028-03-01 00:00:00");
  EXPECT_EQ(leap_day.AddMonths(12).ToString(), "2029-02-28 23:59:58");
  EXPECT_EQ(leap_day.day_of_year(), 60);
  EXPECT_EQ(leap_day.weekday(), Weekday::kTuesday);
  EXPECT_EQ(DateTime(2026, 1, 3).week_of_year(), 1);  // A Saturday.
  EXPECT_EQ(DateTime(2026, 1, 4).week_of_year(), 2);
  EXPECT_EQ(DateTime(1970, 1, 2).unix_seconds(), kSecondsPerDay);
  EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
  for (const char* bad : {"", "2026-02-30", "2026-03-03 24:00:00", "2026-03-03 12:00", "2026-03-03x"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace orvane
