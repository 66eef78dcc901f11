#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "dev/drive/driver.h"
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
    driver_.emplace(options);
  }

  void TearDown() override {
    driver_.reset();
    EXPECT_EQ(FaultCount(), 0) << "the last fault: " << LastFault();
  }

  /// Runs one line or several, and returns the last answer.
  std::string Run(std::string_view script) {
    std::string last_answer;
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
      try {
        if (std::string answer = driver().Run(line); !answer.empty()) last_answer = std::move(answer);
      } catch (const DriveError& error) {
        FailDrive("`{}` failed: {}", line, error.what());
      }
    }
    return last_answer;
  }

  /// Why a line fails; empty when it does not.
  std::string FailureOf(std::string_view line) {
    try {
      driver().Run(line);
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
  void StartAfresh() { driver_.emplace(options); }
  Driver& driver() { return driver_.value(); }

  /// A fixture changes these in its constructor.
  DriverOptions options;

 private:
  std::optional<Driver> driver_;
};

}  // namespace orvane
