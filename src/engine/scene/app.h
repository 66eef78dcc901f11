#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/calendar.h"
#include "engine/core/geometry.h"
#include "engine/core/signal.h"

namespace orvane {

class Node;
class Random;
class Scheduler;
class Stage;

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.f / kStepsPerSecond;
/// Game time is counted in whole ticks, so that sums of delays are exact: 0.1 s is 6000 ticks, and a step 1000.
inline constexpr int64_t kTicksPerStep = 1000;
inline constexpr int64_t kTicksPerSecond = kTicksPerStep * kStepsPerSecond;
/// The nearest whole number of ticks.
inline int64_t TicksOf(double seconds) { return std::llround(seconds * kTicksPerSecond); }

struct AppOptions {
  std::filesystem::path data_folder;
  /// The baked content. Empty means the folder that the build makes, found from the program's own place.
  std::filesystem::path content_folder;
  Vec2 window_pixels{720, 1440};
  Insets safe_area;
  uint64_t seed = 1;
  /// Shared, so that it can outlive a restart and be read by the stand-in server.
  std::shared_ptr<Calendar> calendar = std::make_shared<Calendar>();
};

/// The points of a step at which services can join in.
enum class Phase {
  kInput,       ///< Game time has advanced and nothing else has run: touches and network replies.
  kStepEnd,     ///< After destruction and a scene change: pending writes.
  kBeforeDraw,  ///< Only for frames that are drawn or inspected: work that changes nothing but looks.
  kQuit,        ///< The game is stopping in order, and its nodes have ended. Skipped by Abandon().
};

/// One run of the game: it owns the stage, game time and every singleton. One exists at a time.
///
/// A step runs: posted calls, input, started hooks, updates, tweens, timers, waiting tasks, started hooks again,
/// the frame's end, destruction, a scene change, layout, and Phase::kStepEnd.
class App {
 public:
  explicit App(AppOptions options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  /// Stops the game in order, unless it was abandoned.
  ~App();

  /// Asking while no app runs is a fault.
  static App& Current();
  static bool Running();

  /// One sixtieth of a second of real time: as many steps as the game speed.
  void Frame();
  /// The frames of that much real time.
  void Run(double seconds);
  /// Brings layout and looks up to date, before the scene is drawn or inspected.
  void PrepareToDraw();

  Signal<>& at(Phase phase);
  /// The window gained (true) or lost (false) the focus.
  Signal<bool>& on_focus();
  /// The game is about to stop in order; everything still exists.
  Signal<>& on_quitting();
  /// A function that any thread may call, even after this app has ended, to run a callback in the next step.
  std::function<void(Callback)> poster() const;

  /// Asks the window's loop to end.
  void RequestQuit();
  bool quit_requested() const;
  /// Makes the coming destruction act like a killed process: no hook runs and nothing is saved.
  void Abandon();
  bool abandoned() const;

  /// Steps a frame, 1 to 6.
  int speed() const;
  void SetSpeed(int speed);
  void Resize(Vec2 window_pixels);

  const AppOptions& options() const;
  Calendar& calendar() const;
  Random& rng();
  Random& cosmetic_rng();
  Scheduler& scheduler();
  Stage& stage();
  Object& owner();
  void Adopt(std::unique_ptr<Object> service, Object** slot);

 private:
  void Step();

  struct State;
  std::unique_ptr<State> state_;
};

/// Seconds of game time since the app started, as of the moment that what starts now counts from: inside a callback
/// that runs late, the moment it was due, and otherwise the step's own.
double GameTime();
/// The same moment in ticks, which add up exactly.
int64_t GameTicks();
/// The number of the current step.
int64_t StepCount();

}  // namespace orvane
