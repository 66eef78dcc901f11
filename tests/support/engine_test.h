#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"

namespace orvane {

/// A bare app with an empty scene, on a fresh data folder and a set calendar. Any fault fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
    options_.data_folder = mkdtemp(pattern.data());
    options_.calendar->Set(DateTime(2026, 3, 3, 12));
    SetLogLevel(LogLevel::kWarning);
    ResetFaults();
    app_.emplace(options_);
  }

  ~EngineTest() override {
    app_.reset();
    EXPECT_EQ(FaultCount(), 0) << LastFault();
    std::filesystem::remove_all(options_.data_folder);
  }

  App& app() { return *app_; }
  Node& root() { return SceneRoot(); }
  const std::filesystem::path& data_folder() const { return options_.data_folder; }
  void Frame() { app_->Frame(); }
  void Wait(double seconds) { app_->Run(seconds); }

  /// Stops the app in order and starts another on the same folder.
  void Restart() { app_.emplace(options_); }
  /// The same, with no chance to save.
  void Kill() {
    app_->Abandon();
    Restart();
  }

  /// The number of faults so far, which then no longer fail the test.
  static int TakeFaults() {
    const int count = FaultCount();
    ResetFaults();
    return count;
  }

  AppOptions options_;
  std::optional<App> app_;
};

}  // namespace orvane
