#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/board_feature.h"
#include "dev/bench/frame_times.h"
#include "dev/bot/bot.h"
#include "dev/bot/level_access.h"
#include "dev/drive/driver.h"
#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kHomeScene = "MainScene";
constexpr std::string_view kPopupRoots[] = {"Canvas/UIRoot", "Canvas/UIRoot2"};
/// The level from which nearly every feature has its button on the home screen.
constexpr int kFullestHomeLevel = 70;
constexpr int kHomeFrames = 600;
constexpr int kPlayedLevels = 200;
constexpr int kLevelsBetweenPictures = 10;
/// The first levels bring most of the obstacles, boosters and tutorials, and with them most of the peak.
constexpr int kWarmUpLevels = 20;
constexpr double kOpeningBudgetMs = 50;
constexpr double kMegabyte = 1 << 20;
/// Of the title's two seconds, before the home scene is loaded in its place.
constexpr int kReturningTitleFrames = 90;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One step and its draw list: what a frame costs before the graphics card's share.
double TimeFrame(Driver& driver, FrameBuilder& builder) {
  const auto start = Clock::now();
  driver.Frame();
  builder.Build();
  return MillisecondsSince(start);
}

void EnterQuietHome(Driver& driver, int level) {
  driver.Run(fmt::format("set GameConfig.walletData.curLevel {}", level));
  driver.Run("home quiet");
}

/// The home screen with the most buttons, on a weekday, its popups closed. Budget: 1 ms at the 99th percentile.
void FullestHomeFrame(benchmark::State& state) {
  SetLogLevel(LogLevel::kWarning);
  Driver driver;
  EnterQuietHome(driver, kFullestHomeLevel);
  FrameBuilder builder;
  builder.Build();
  std::vector<double> frame_ms;
  size_t nodes_drawn = 0;
  for (auto _ : state) {
    for (int frame = 0; frame < kHomeFrames; ++frame) frame_ms.push_back(TimeFrame(driver, builder));
  }
  const DrawList& list = builder.Build();
  for (const DrawBatch& batch : list.batches()) nodes_drawn += batch.index_count / 3;
  CountFrameTimes(state, frame_ms);
  state.counters["draw_calls"] = static_cast<double>(list.batches().size());
  state.counters["triangles"] = static_cast<double>(nodes_drawn);
}
BENCHMARK(FullestHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

struct SceneChange {
  double total_ms = 0;
  /// Of that, building the two draw lists, which is where new pictures are decoded.
  double drawing_ms = 0;
  /// Until the first of the two draw lists is built: what the player waits for before the new scene shows. The second
  /// frame is under the loading cover, and writes what the change saved.
  double first_frame_ms = 0;
};

/// From a LoadScene call until the new scene has been started and its first frame built: the frame that loads it
/// and the one that starts it.
SceneChange TimeSceneChange(Driver& driver, FrameBuilder& builder, std::string_view scene) {
  const auto start = Clock::now();
  LoadScene(scene);
  double drawing_ms = 0;
  double first_frame_ms = 0;
  for (int frame = 0; frame < 2; ++frame) {
    driver.Frame();
    const auto drawing = Clock::now();
    builder.Build();
    drawing_ms += MillisecondsSince(drawing);
    if (frame == 0) first_frame_ms = MillisecondsSince(start);
  }
  return {MillisecondsSince(start), drawing_ms, first_frame_ms};
}

void KeepSlowest(SceneChange& slowest, SceneChange change) {
  if (change.total_ms > slowest.total_ms) slowest = change;
}

/// Boot to home, home to board and board to home, each from its first frame to the new scene's first drawn one, and
/// then boot to home again for the same player, who has played. Budget: 50 ms for the slowest.
void SceneChanges(benchmark::State& state) {
  SetLogLevel(LogLevel::kWarning);
  SceneChange boot_to_home;
  SceneChange home_to_board;
  SceneChange board_to_home;
  SceneChange returning_boot_to_home;
  for (auto _ : state) {
    Driver driver;
    driver.Run("set GameConfig.walletData.curLevel 2");
    {
      FrameBuilder builder;
      builder.Build();
      KeepSlowest(boot_to_home, TimeSceneChange(driver, builder, kHomeScene));
      driver.Run("home quiet");
      Global().curLevel = Wallet().curLevel;
      KeepSlowest(home_to_board, TimeSceneChange(driver, builder, kGameScene));
      driver.Wait(3);
      KeepSlowest(board_to_home, TimeSceneChange(driver, builder, kHomeScene));
    }
    // The title shows, drawn at every frame, for most of its time; the home scene then comes as the title brings it.
    driver.Restart();
    FrameBuilder builder;
    for (int frame = 0; frame < kReturningTitleFrames; ++frame) {
      driver.Frame();
      builder.Build();
    }
    KeepSlowest(returning_boot_to_home, TimeSceneChange(driver, builder, kHomeScene));
  }
  for (const auto& [name, change] :
       {std::pair("boot_to_home", boot_to_home), std::pair("home_to_board", home_to_board),
        std::pair("board_to_home", board_to_home), std::pair("returning_boot_to_home", returning_boot_to_home)}) {
    state.counters[fmt::format("{}_ms", name)] = change.total_ms;
    state.counters[fmt::format("{}_drawing_ms", name)] = change.drawing_ms;
    state.counters[fmt::format("{}_first_frame_ms", name)] = change.first_frame_ms;
  }
  state.counters["slowest_ms"] = std::max(
      {boot_to_home.total_ms, home_to_board.total_ms, board_to_home.total_ms, returning_boot_to_home.total_ms});
}
BENCHMARK(SceneChanges)->Unit(benchmark::kMillisecond)->Iterations(3);

void ClosePopups(Driver& driver) {
  for (const std::string_view root : kPopupRoots) SceneRoot().Child(root).DestroyChildren();
  driver.Frame();
}

/// Every registered popup, over a quiet home, from the call that opens it with sample data until its first frame is
/// built. Budget: 50 ms for the slowest.
void PopupOpenings(benchmark::State& state) {
  SetLogLevel(LogLevel::kError);
  double slowest = 0;
  double total = 0;
  int opened = 0;
  int failed = 0;
  int over_budget = 0;
  std::string slowest_path;
  for (auto _ : state) {
    Driver driver;
    EnterQuietHome(driver, kFullestHomeLevel);
    FrameBuilder builder;
    builder.Build();
    std::vector<ScreenEntry> screens;
    std::ranges::copy_if(Catalog::Instance().screens(), std::back_inserter(screens),
                         [](const ScreenEntry& screen) { return !screen.is_scene; });
    for (const ScreenEntry& screen : screens) {
      try {
        const auto start = Clock::now();
        if (screen.open_sample) {
          screen.open_sample();
        } else {
          Spawn(screen.path, SceneRoot().Child(kPopupRoots[0]));
        }
        driver.Frame();
        builder.Build();
        const double ms = MillisecondsSince(start);
        total += ms;
        ++opened;
        if (ms > kOpeningBudgetMs) {
          ++over_budget;
          LogError("{} took {:.1f} ms to open", screen.path, ms);
        }
        if (ms > slowest) {
          slowest = ms;
          slowest_path = screen.path;
        }
        driver.Wait(0.2);
        if (SceneName() != kHomeScene) {
          EnterQuietHome(driver, kFullestHomeLevel);
        } else {
          ClosePopups(driver);
        }
      } catch (const std::exception& error) {
        ++failed;
        LogError("{} could not be opened: {}", screen.path, error.what());
        driver.Restart();
        EnterQuietHome(driver, kFullestHomeLevel);
      }
    }
  }
  state.SetLabel(slowest_path);
  state.counters["slowest_ms"] = slowest;
  state.counters["mean_ms"] = opened ? total / opened : 0;
  state.counters["opened"] = opened;
  state.counters["failed"] = failed;
  state.counters["over_50ms"] = over_budget;
}
BENCHMARK(PopupOpenings)->Unit(benchmark::kMillisecond)->Iterations(1);

/// A size of /proc/self/status, in MB.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

/// The resident set's peak. Writing 5 to clear_refs starts it afresh from the present size.
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }
double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// Peak memory with SDL's software renderer: once the home screen and a board have been drawn, once the first level
/// has been played and the player is back home, and again after the bot has played 200 levels, drawing the board now
/// and then. Budget: 200 MB, and the last within 5% of the first.
/// Run it on its own, since the peak of the process also holds what the other cases leave behind.
void PeakMemory(benchmark::State& state) {
  SetLogLevel(LogLevel::kError);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (auto _ : state) {
    ResetPeak();
    const double entry = PeakMegabytes();
    Driver driver;
    EnterQuietHome(driver, 1);
    TakeScreenshot();
    EnterLevel(driver, 1);
    TakeScreenshot();
    const double at_start = PeakMegabytes();
    const double atlas_at_start = static_cast<double>(Atlas::Instance().bytes()) / kMegabyte;
    double largest_atlas = atlas_at_start;
    double after_first = 0;
    double after_20 = 0;
    double resident_after_20 = 0;
    int won = 0;
    int stalled = 0;
    for (int level = 1; level <= kPlayedLevels; ++level) {
      try {
        EnterLevel(driver, level);
        if (level % kLevelsBetweenPictures == 0) TakeScreenshot();
        const BotResult result = Bot(driver, level).PlayLevel();
        if (result.outcome == BotResult::Outcome::kWon) ++won;
        if (result.outcome == BotResult::Outcome::kStalled) ++stalled;
        // The first level brings the board's pictures, its popups and the way back home: after it, every kind of
        // scene has been seen once.
        if (level % kLevelsBetweenPictures == 0 || level == 1) {
          TakeScreenshot();
          EnterQuietHome(driver, level + 1);
          TakeScreenshot();
        }
        if (level == 1) after_first = PeakMegabytes();
        if (level == kWarmUpLevels) {
          after_20 = PeakMegabytes();
          resident_after_20 = ResidentMegabytes();
        }
        largest_atlas = std::max(largest_atlas, static_cast<double>(Atlas::Instance().bytes()) / kMegabyte);
      } catch (const std::exception& error) {
        ++stalled;
        LogError("level {}: {}", level, error.what());
      }
    }
    const double after = PeakMegabytes();
    state.counters["entry_MB"] = entry;
    state.counters["start_MB"] = at_start;
    state.counters["after_20_MB"] = after_20;
    state.counters["resident_after_20_MB"] = resident_after_20;
    state.counters["resident_after_200_MB"] = ResidentMegabytes();
    state.counters["after_200_MB"] = after;
    state.counters["growth_pct"] = (after - at_start) / at_start * 100;
    state.counters["after_first_level_MB"] = after_first;
    state.counters["growth_from_first_level_pct"] = (after - after_first) / after_first * 100;
    state.counters["atlas_start_MB"] = atlas_at_start;
    state.counters["atlas_largest_MB"] = largest_atlas;
    state.counters["won"] = won;
    state.counters["stalled"] = stalled;
  }
}
BENCHMARK(PeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace orvane
