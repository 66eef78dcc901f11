#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "dev/drive/script_line.h"
#include "dev/drive/targets.h"
#include "engine/core/calendar.h"
#include "engine/core/temporary_folder.h"

namespace orvane {

class Game;

struct DriverOptions {
  /// Empty means a fresh temporary folder, which goes with the driver.
  std::filesystem::path data_folder;
  uint64_t seed = 1;
  DateTime now{2026, 3, 3, 12};
  Vec2 screen{720, 1440};
  std::string team_server;
  bool offline = false;
  /// Shots go into a temporary folder of the driver's own, which goes with it, and take plain file names: for tests,
  /// which check that the picture is made and keep nothing.
  bool temporary_shots = false;
  /// Runs at every start of the game, before its features are registered.
  Callback prepare;
};

struct DriveCommand {
  static constexpr int kAnyNumber = std::numeric_limits<int>::max();

  /// The command's name and its arguments, such as "until TARGET [SECONDS]".
  std::string usage;
  int min_arguments = 0;
  int max_arguments = 0;
  /// Answers through Driver::Print, and fails through FailDrive.
  std::function<void(const ScriptLine& line)> run;
};

/// Runs the real game without a window, on a stepped clock, and steers it by script lines or by calls. Whatever goes
/// wrong, a fault of the game included, is thrown as a DriveError.
class Driver {
 public:
  /// Starts the game and runs the first frame of its boot scene.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Carries out one line, and returns what it printed, without a last line break.
  std::string Run(std::string_view line);

  // Time.

  void Frame();
  /// From now on every frame of the game is run by `around`, which may time it or draw it; empty goes back to plain
  /// frames. For benchmarks of play by the bot.
  void RunFramesWithin(std::function<void(const Callback& frame)> around) { frame_within_ = std::move(around); }
  void Wait(double seconds);
  /// False when `seconds` have passed and the condition still does not hold.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  // Touches, as real events. Points are in canvas units.

  /// Where to touch a target. Gives it a moment to appear, come to rest and be uncovered, and scrolls its list to it.
  Vec2 Reach(std::string_view target);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int frames = 12);

  // The process.

  enum class Ending { kQuit, kKill };
  /// Ends the game and starts it again on the same data folder and calendar.
  void Restart(Ending ending = Ending::kQuit);
  /// Ends the game in order; nothing may be run afterwards.
  void Quit();
  const DriverOptions& options() const { return options_; }

  // For commands.

  /// Replaces a command of the same name.
  void AddCommand(DriveCommand command);
  const std::map<std::string, DriveCommand, std::less<>>& commands() const { return commands_; }
  Targets& targets() { return targets_; }
  void Print(std::string_view line);
  /// Where `shot` saves a picture of that name. Fails when the shots are temporary and the name is no plain file name.
  std::filesystem::path ShotPath(const std::filesystem::path& name);

  /// The steps of `home` and `open` that depend on the game's rules, for a feature's commands to replace.
  Callback enter_home;
  Callback close_popups;

 private:
  void Start();
  void CheckFaults();
  void ScrollTowards(Node& item);

  DriverOptions options_;
  std::unique_ptr<TemporaryFolder> temporary_folder_;
  std::unique_ptr<TemporaryFolder> shots_folder_;
  std::shared_ptr<Calendar> calendar_ = std::make_shared<Calendar>();
  std::unique_ptr<Game> game_;
  std::map<std::string, DriveCommand, std::less<>> commands_;
  Targets targets_;
  std::vector<std::string> printed_;
  int starts_ = 0;
  int known_faults_ = 0;
  std::function<void(const Callback& frame)> frame_within_;
};

}  // namespace orvane
