#include "engine/scene/app.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween_state.h"

namespace orvane {
namespace {

constexpr int kTopSpeed = 6;

constinit App* current_app = nullptr;

/// Callbacks on their way from other threads to the main one.
class Mailbox {
 public:
  void Post(Callback callback) {
    const std::lock_guard lock(mutex_);
    callbacks_.push_back(std::move(callback));
    filled_ = true;
  }

  void Deliver() {
    if (!filled_) return;
    std::unique_lock lock(mutex_);
    const auto callbacks = std::exchange(callbacks_, {});
    filled_ = false;
    lock.unlock();
    for (const Callback& callback : callbacks) RunGuarded(callback);
  }

 private:
  std::mutex mutex_;
  std::vector<Callback> callbacks_;
  std::atomic<bool> filled_ = false;
};

/// Programs land in build/<preset>/bin, and the content in build/content. The kernel names the program's own file with
/// its links resolved, so that a program started by root from a folder that its user may not search still finds it.
std::filesystem::path BakedContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "content";
}

}  // namespace

struct App::State {
  explicit State(AppOptions given) : options(std::move(given)), rng(options.seed), cosmetic_rng(~options.seed) {}

  struct Service {
    std::unique_ptr<Object> object;
    Object** slot;
  };

  AppOptions options;
  Random rng;
  Random cosmetic_rng;
  Object owner;
  Scheduler scheduler;
  std::optional<Stage> stage;
  std::vector<Service> services;
  std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
  std::array<Signal<>, static_cast<size_t>(Phase::kQuit) + 1> phases;
  Signal<bool> on_focus;
  Signal<> on_quitting;
  int speed = 1;
  bool quit_requested = false;
  bool abandoned = false;
};

App::App(AppOptions options) : state_(std::make_unique<State>(std::move(options))) {
  if (current_app) Fail("a game is running already");
  AppOptions& chosen = state_->options;
  if (chosen.content_folder.empty()) chosen.content_folder = BakedContentFolder();
  current_app = this;
  state_->stage.emplace(state_->scheduler, CanvasSize());
}

App::~App() {
  if (!state_->abandoned) {
    RunGuarded([&] { on_quitting().Emit(); });
    stage().Shutdown();
    RunGuarded([&] { at(Phase::kQuit).Emit(); });
  }
  state_->stage.reset();
  while (!state_->services.empty()) {
    const State::Service last = std::move(state_->services.back());
    state_->services.pop_back();
    *last.slot = nullptr;
  }
  state_->scheduler.Clear();
  current_app = nullptr;
}

App& App::Current() {
  if (!current_app) Fail("no game is running");
  return *current_app;
}

bool App::Running() { return current_app != nullptr; }

void App::Frame() {
  calendar().AdvanceFrame();
  for (int steps = state_->speed; steps > 0; --steps) Step();
}

void App::Run(double seconds) {
  constexpr double kRoundingSlack = 1e-3;
  for (double frames = std::ceil(seconds * kStepsPerSecond - kRoundingSlack); frames > 0; --frames) Frame();
}

void App::Step() {
  Scheduler& scheduler = state_->scheduler;
  Stage& stage = *state_->stage;
  scheduler.Advance();
  state_->mailbox->Deliver();
  RunGuarded([&] { at(Phase::kInput).Emit(); });
  stage.RunStarted();
  stage.RunUpdates(kStepSeconds);
  // What falls due within the step runs in the order it does, each as of its own tick, and so does what that starts
  // within the step.
  AdvanceTweens(scheduler);
  RunWhatIsDue(scheduler);
  scheduler.ResumeTasks(TaskWait::Kind::kCondition);
  RunWhatIsDue(scheduler);
  // A task that awaited a tween or a task which that ended goes on within the step too, as of when it ended.
  while (scheduler.ResumeTasks(TaskWait::Kind::kCondition, true)) RunWhatIsDue(scheduler);
  stage.RunStarted();
  scheduler.ResumeTasks(TaskWait::Kind::kFrameEnd);
  stage.RunDestruction();
  stage.RunSceneChange();
  stage.RunStarted();  // What the last hooks made must not be drawn before it has started.
  scheduler.DiscardOrphanedTasks();
  Stage::SettleLayout();
  RunGuarded([&] { at(Phase::kStepEnd).Emit(); });
}

void App::PrepareToDraw() {
  RunGuarded([&] { at(Phase::kBeforeDraw).Emit(); });
  Stage::SettleLayout();
}

std::function<void(Callback)> App::poster() const {
  return [mailbox = state_->mailbox](Callback callback) { mailbox->Post(std::move(callback)); };
}

void App::Abandon() { state_->abandoned = true; }

void App::Resize(Vec2 window_pixels) {
  state_->options.window_pixels = window_pixels;
  stage().top().SetSize(CanvasSize());
}

void App::Adopt(std::unique_ptr<Object> service, Object** slot) {
  *slot = service.get();
  state_->services.push_back({std::move(service), slot});
}

Signal<>& App::at(Phase phase) { return state_->phases[static_cast<size_t>(phase)]; }
Signal<bool>& App::on_focus() { return state_->on_focus; }
Signal<>& App::on_quitting() { return state_->on_quitting; }
void App::RequestQuit() { state_->quit_requested = true; }
bool App::quit_requested() const { return state_->quit_requested; }
bool App::abandoned() const { return state_->abandoned; }
int App::speed() const { return state_->speed; }
void App::SetSpeed(int speed) { state_->speed = std::clamp(speed, 1, kTopSpeed); }
const AppOptions& App::options() const { return state_->options; }
Calendar& App::calendar() const { return *state_->options.calendar; }
Random& App::rng() { return state_->rng; }
Random& App::cosmetic_rng() { return state_->cosmetic_rng; }
Scheduler& App::scheduler() { return state_->scheduler; }
Stage& App::stage() { return Stage::Current(); }
Object& App::owner() { return state_->owner; }

void AdoptSingleton(std::unique_ptr<Object> service, Object** slot) { App::Current().Adopt(std::move(service), slot); }
Object& AppOwner() { return App::Current().owner(); }
double GameTime() { return App::Current().scheduler().now(); }
int64_t GameTicks() { return App::Current().scheduler().moment(); }
int64_t StepCount() { return App::Current().scheduler().step(); }
DateTime Now() { return App::Current().calendar().Now(); }
Random& Rng() { return App::Current().rng(); }
Random& CosmeticRng() { return App::Current().cosmetic_rng(); }

}  // namespace orvane
