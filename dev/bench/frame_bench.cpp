/*
 * Times frames of an app that holds nothing but a scene built in code: pictures in constant
 * motion, a scrolling list or a still grid. A case creates its BenchStage first, because the
 * helpers that fill the scene need a running app, then adds its nodes and hands the loop to the
 * stage. The stage runs one frame before it starts counting, so the cost of laying out a new scene
 * stays out of the figures. WholeFrameAgainstBareSdl keeps a loop of its own, since it has two
 * times to compare.
 */
#include <chrono>
#include <optional>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/core/temporary_folder.h"
#include "engine/render/frame_builder.h"
#include "engine/render/software_canvas.h"
#include "engine/scene/app.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

constexpr int kPictures = 1000;
constexpr int kLabels = 50;
constexpr int kListRows = 100;
constexpr std::array kIcons = {"icons/coin", "icons/heart", "icons/star", "icons/gift", "icons/key"};

/// A bare app on a temporary data folder.
class BenchStage {
 public:
  BenchStage() { app_.emplace(AppOptions{.data_folder = folder_.path()}); }
  // Members are destroyed in reverse order, which would take builder_ away before app_. The reset
  // ends the app first, while the builder and the data folder still exist.
  ~BenchStage() { app_.reset(); }

  /// Logic, layout and the draw list: all of a frame but the graphics card's share.
  void MeasureFrames(benchmark::State& state) {
    // This frame and the build after it absorb the first layout. The layout count is read only
    // then, so a scene that stays still can report 0 layouts per frame.
    app_->Frame();
    const DrawList& list = builder_.Build();
    const int64_t layouts = Stage::Current().layout_count();
    for ([[maybe_unused]] auto round : state) {
      app_->Frame();
      builder_.Build();
    }
    state.counters["draw_calls"] = static_cast<double>(list.batches().size());
    CountLayouts(state, layouts);
  }

  void MeasureSteps(benchmark::State& state) {
    app_->Frame();
    const int64_t layouts = Stage::Current().layout_count();
    for ([[maybe_unused]] auto round : state) app_->Frame();
    CountLayouts(state, layouts);
  }

 private:
  static void CountLayouts(benchmark::State& state, int64_t before) {
    // Needs the finished loop, when iterations() is the full number of rounds: 300 layouts over
    // 100 rounds give 3 per frame.
    state.counters["layouts_per_frame"] =
        static_cast<double>(Stage::Current().layout_count() - before) / static_cast<double>(state.iterations());
  }

  // Declared before app_, so the folder exists before the app opens it and outlives it.
  TemporaryFolder folder_{"orvane-frames"};
  std::optional<App> app_;
  FrameBuilder builder_;
};

// Braces evaluate left to right, so x is drawn before y and one random sequence gives the same
// places.
Vec2 AnyPlace() { return {Rng().Float(-480, 480), Rng().Float(-1000, 1000)}; }

Node& AddIcon(NodeRef parent) {
  return kit::Picture(parent, "icon", Rng().Pick(kIcons)).Size(110).At(AnyPlace()).node();
}

void AddBusyScene() {
  for (int i = 0; i < kPictures; ++i) {
    // The moves never end, so all 1,000 are still running however many rounds the benchmark takes.
    MoveTo(AddIcon(SceneRoot()), AnyPlace(), 1).Loop(kForever, Looping::kBackAndForth);
  }
  for (int i = 0; i < kLabels; ++i) {
    kit::Text(SceneRoot(), "label", kit::kNumber, fmt::format("Level {}", i)).Size(300, 70).At(AnyPlace());
  }
}

/// Budget: 1 ms.
void BusyFrame(benchmark::State& state) {
  BenchStage stage;
  AddBusyScene();
  stage.MeasureFrames(state);
}

/// The busy frame drawn whole by SDL's software renderer, against a loop that only clears and hands SDL the same
/// triangles on the same renderer, in turns. Budget: the whole frame at most 1.3 times the bare one.
void WholeFrameAgainstBareSdl(benchmark::State& state) {
  BenchStage stage;
  AddBusyScene();
  SoftwareCanvas canvas;
  App::Current().Frame();
  // Recorded once, after a first frame has run: the bare side repeats this one picture while the
  // whole side follows the moving scene.
  canvas.Record();
  using Clock = std::chrono::steady_clock;
  Clock::duration whole{};
  Clock::duration bare{};
  // Both sides run in every round, so a slow spell of the machine weighs on both and disturbs the
  // ratio less.
  for ([[maybe_unused]] auto round : state) {
    const auto start = Clock::now();
    App::Current().Frame();
    canvas.Draw();
    const auto middle = Clock::now();
    canvas.Replay();
    whole += middle - start;
    bare += Clock::now() - middle;
  }
  const auto per_frame = [&](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
  };
  state.counters["whole_ms"] = per_frame(whole);
  state.counters["bare_ms"] = per_frame(bare);
  // The number of rounds cancels out: 6 ms against 5 ms is 1.2, within the budget.
  state.counters["ratio"] = per_frame(whole) / per_frame(bare);
  state.counters["triangles"] = canvas.recorded_triangles();
}

/// A long list of cards, most of them clipped away.
void ScrollingListFrame(benchmark::State& state) {
  BenchStage stage;
  const Handle<ScrollView> list = kit::List(SceneRoot(), "list");
  for (int i = 0; i < kListRows; ++i) {
    const auto row = kit::ListRow(list->content(), "row", 180);
    // Replaces the random place that AddIcon gave the icon.
    AddIcon(row).SetPosition({-420, 0});
    kit::Text(row, "name", kit::kHeading, fmt::format("Player {}", i)).Size(400, 70).At(-100, 0);
    kit::TextButton(row, "button", "Help").Size(260, 120).At(350, 0);
  }
  // The lambda keeps its own copy of the handle, because the local one is destroyed before the
  // stage whose app runs the animation.
  Animate(list, 0, 1, 20, [list](float progress) { list->SetProgress(progress); }).Loop(kForever);
  stage.MeasureFrames(state);
}

void AddStillScene() {
  const auto cells = kit::Cells(SceneRoot(), "cells", {40, 40}, 25);
  for (int i = 0; i < kPictures; ++i) AddIcon(cells);
}

/// Budget: 5 microseconds.
void StillStepWithoutDrawing(benchmark::State& state) {
  BenchStage stage;
  AddStillScene();
  stage.MeasureSteps(state);
}

/// The same scene drawn. Budget: no layout work.
void StillFrame(benchmark::State& state) {
  BenchStage stage;
  AddStillScene();
  stage.MeasureFrames(state);
}

BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollingListFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(StillStepWithoutDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeFrameAgainstBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
