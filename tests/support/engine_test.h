#pragma once

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"

namespace orvane {

/// A bare app with an empty scene, on a fresh data folder and a set calendar. Any fault fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    options_.data_folder = folder_.path();
    options_.calendar->Set(DateTime(2026, 3, 3, 12));
    SetLogLevel(LogLevel::kWarning);
    ResetFaults();
    app_.emplace(options_);
  }

  ~EngineTest() override {
    app_.reset();
    EXPECT_EQ(FaultCount(), 0) << LastFault();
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

  /// Goes with the test, whatever a test left in options_.
  TemporaryFolder folder_{"orvane-test"};
  AppOptions options_;
  std::optional<App> app_;
};

}  // namespace orvane
