#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "dev/drive/driver.h"
#include "dev/drive/script.h"
#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/storage/json_value.h"

namespace orvane {

/// Boots the real game on a temporary data folder. A test mixes script lines with direct calls; a line that fails
/// ends the test, and any fault fails it.
///
///     TEST_F(ShopTest, SellsCoins) {
///       Run("home quiet");
///       Run("tap shopBtn");
///       EXPECT_EQ(Get("GameConfig.walletData.coin").AsInt(), 500);
///     }
class GameTest : public testing::Test {
 protected:
  void SetUp() override {
    SetLogLevel(LogLevel::kWarning);
    ResetFaults();
    StartAfresh();
  }

  void TearDown() override {
    script_.reset();
    driver_.reset();
    EXPECT_EQ(FaultCount(), 0) << "the last fault: " << LastFault();
  }

  /// Runs one line or several, blocks included, and returns the last answer. A failure names the line as
  /// "test:NUMBER: TEXT". The routines that a script defines stay for the next.
  std::string Run(std::string_view script) {
    last_answer_.clear();
    std::istringstream lines{std::string(script)};
    script_->Run(lines, "test");
    return last_answer_;
  }

  /// Why a script fails, with where; empty when it does not.
  std::string FailureOf(std::string_view script) {
    try {
      Run(script);
      return {};
    } catch (const DriveError& error) {
      return error.what();
    }
  }

  void Wait(double seconds) { driver().Wait(seconds); }
  JsonValue Get(std::string_view key) { return JsonValue::Parse(Run(fmt::format("get {}", key))).value(); }
  void Set(std::string_view key, const JsonValue& value) { Run(fmt::format("set {} {}", key, value.ToText())); }
  bool Visible(std::string_view target) { return driver().targets().Find(target).point.has_value(); }

  /// The visible node that a target names.
  Node& NodeAt(std::string_view target) {
    const Handle<Node> node = driver().targets().Find(target).node;
    if (!node) FailDrive("{}", Targets::ExplainAbsence(target));
    return *node;
  }

  /// Starts over as a new player, with `options` as they are now.
  void StartAfresh() {
    script_.reset();
    driver_.emplace(options);
    script_.emplace(*driver_, [this](const std::string& answer) { last_answer_ = answer; });
  }
  Driver& driver() { return driver_.value(); }

  /// A fixture changes these in its constructor.
  DriverOptions options;

 private:
  std::optional<Driver> driver_;
  std::optional<Script> script_;
  std::string last_answer_;
};

}  // namespace orvane
