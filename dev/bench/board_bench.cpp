#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/game_control.h"
#include "dev/bench/frame_times.h"
#include "dev/bot/bot.h"
#include "dev/bot/level_access.h"
#include "dev/bot/level_sketch.h"
#include "dev/drive/driver.h"
#include "engine/core/log.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/app.h"

namespace orvane {
namespace {

constexpr int kWidth = 9;
constexpr int kHeight = 11;
constexpr int kLongestCascadeFrames = 20 * kStepsPerSecond;

LevelSketch FullBoard() {
  LevelSketch sketch = LevelSketch::Filled(kWidth, kHeight);
  for (const PieceColor color : {PieceColor::kRed, PieceColor::kYellow, PieceColor::kBlue}) {
    sketch.Target(TargetOf(color), 9999);
  }
  return sketch;
}

/// Two colour balls clear all 99 cells at once, and three colours then keep the whole board cascading. Every piece
/// counts for a target, so each also sends an icon flying. A frame's time is its logic, layout and draw list.
void HeaviestCascade(benchmark::State& state) {
  SetLogLevel(LogLevel::kWarning);
  LevelSketch sketch = FullBoard().Put({4, 5}, 'C').Put({5, 5}, 'C');
  sketch.Creators({{CreatorCode::kRed, 1}, {CreatorCode::kYellow, 1}, {CreatorCode::kBlue, 1}});
  Driver driver;
  FrameBuilder builder;
  std::vector<double> frame_ms;
  size_t draw_calls = 0;
  int most_triangles = 0;  // Shows that the draw calls are few because they are full, not because little is drawn.
  for (auto _ : state) {
    EnterLevel(driver, sketch.Build());
    builder.Build();
    SwipeCells(driver, {4, 5}, {5, 5});
    for (int frame = 0; frame < kLongestCascadeFrames && !IsSettled(GameControl::Current()); ++frame) {
      const auto start = std::chrono::steady_clock::now();
      driver.Frame();
      const DrawList& list = builder.Build();
      frame_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      draw_calls = std::max(draw_calls, list.batches().size());
      int triangles = 0;
      for (const DrawBatch& batch : list.batches()) triangles += batch.index_count / 3;
      most_triangles = std::max(most_triangles, triangles);
    }
  }
  CountFrameTimes(state, frame_ms);
  state.counters["draw_calls"] = static_cast<double>(draw_calls);
  state.counters["triangles"] = most_triangles;
}
BENCHMARK(HeaviestCascade)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The bot plays 30 moves with drawing off, scene load and intro included.
void LevelWithoutDrawing(benchmark::State& state) {
  SetLogLevel(LogLevel::kWarning);
  LevelSketch sketch = FullBoard().Moves(30).Target(TargetType::kWoodenBox, 99);
  for (const Cell cell : CellRange({}, kWidth, 2)) sketch.Obstacle(ObstacleKind::kBox, cell, 1, 3);
  Driver driver;
  uint64_t seed = 0;
  const double start = GameTime();
  for (auto _ : state) {
    EnterLevel(driver, sketch.Build());
    const BotResult result = Bot(driver, ++seed).PlayLevel();
    if (!result.problem.empty()) state.SkipWithError(result.problem.c_str());
  }
  state.counters["game_seconds"] = benchmark::Counter(GameTime() - start, benchmark::Counter::kIsRate);
}
BENCHMARK(LevelWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(20);

// Honey covers 57 of its 89 cells, and clearing it is the target.
constexpr int kHoneyLevel = 102;
// Honey covers 38 wooden boxes, each glazed with it, and 2 of the pieces.
constexpr int kHoneyOverBoxesLevel = 103;

/// The bot plays the level, and every frame is drawn: pieces fall through the honey, and it goes as they clear over
/// it. A frame's time is its logic, layout and draw list, as in HeaviestCascade.
void PlayDrawn(benchmark::State& state, int level) {
  SetLogLevel(LogLevel::kWarning);
  Driver driver;
  FrameBuilder builder;
  std::vector<double> frame_ms;
  uint64_t seed = 0;
  for (auto _ : state) {
    EnterLevel(driver, level);
    builder.Build();
    driver.RunFramesWithin([&](const Callback& frame) {
      const auto start = std::chrono::steady_clock::now();
      frame();
      builder.Build();
      frame_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
    const BotResult result = Bot(driver, ++seed).PlayLevel();
    driver.RunFramesWithin(nullptr);
    if (!result.problem.empty()) state.SkipWithError(result.problem.c_str());
  }
  CountFrameTimes(state, frame_ms);
  state.counters["frames"] = static_cast<double>(frame_ms.size());
}

/// The level with the most honey.
void HoneyBoard(benchmark::State& state) { PlayDrawn(state, kHoneyLevel); }
BENCHMARK(HoneyBoard)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The level with the most obstacles in honey.
void HoneyOverBoxes(benchmark::State& state) { PlayDrawn(state, kHoneyOverBoxesLevel); }
BENCHMARK(HoneyOverBoxes)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kRestingFrames = 4 * kStepsPerSecond;

/// The whole board under honey, every third cell a special of each kind in turn, so that each wears its rim in honey
/// and plays its idle clip. A frame's time is its logic, layout and draw list, as in HeaviestCascade.
void SpecialsInHoney(benchmark::State& state) {
  SetLogLevel(LogLevel::kWarning);
  constexpr std::string_view kSpecials = "-|TCF";
  LevelSketch sketch = FullBoard();
  int placed = 0;
  for (int c = 0; c < kHeight; ++c) {
    for (int r = 0; r < kWidth; ++r) {
      sketch.Cover(CoverEntry::kJam, {r, c});
      if ((r + c) % 3 == 0) sketch.Put({r, c}, kSpecials[placed++ % kSpecials.size()]);
    }
  }
  Driver driver;
  FrameBuilder builder;
  std::vector<double> frame_ms;
  size_t draw_calls = 0;
  for (auto _ : state) {
    EnterLevel(driver, sketch.Build());
    builder.Build();
    for (int frame = 0; frame < kRestingFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      driver.Frame();
      const DrawList& list = builder.Build();
      frame_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      draw_calls = std::max(draw_calls, list.batches().size());
    }
  }
  CountFrameTimes(state, frame_ms);
  state.counters["draw_calls"] = static_cast<double>(draw_calls);
  state.counters["specials"] = placed;
}
BENCHMARK(SpecialsInHoney)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace orvane
