/*
 * Turns the command line into launch options and runs the game in a window until it ends. Main
 * sets the defaults, lets CLI11 overwrite them, and hands the result to Play, which opens the
 * window, builds the game on it and enters the loop. An exception from Play is printed and becomes
 * a failing exit code.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/user_folders.h"
#include "engine/platform/window.h"
#include "engine/platform/window_size.h"
#include "game/game.h"

namespace orvane {
namespace {

/// Finding the audio device can take a tenth of a second, which the first picture should not wait for.
constexpr double kAudioDelaySeconds = 0.05;

struct Launch {
  GameOptions game;
  std::optional<Vec2> window_size;
  bool mute = false;
  bool verbose = false;
};

// Binds the options to fields of `launch` by reference, so `launch` must stay in place until
// parsing is done.
void DescribeOptions(CLI::App& cli, Launch& launch) {
  const auto read_size = [&launch](const std::string& text) {
    launch.window_size = ParseScreenSize(text);
    // Throwing inside the callback makes a malformed size a parse error, reported like any other
    // bad argument, instead of silently falling back to the default size.
    if (!launch.window_size) throw CLI::ValidationError("--screen", "expected a size like 540x1080");
  };
  cli.add_option("--data", launch.game.app.data_folder, "The folder of the saves (default: $XDG_DATA_HOME/orvane)")
      ->type_name("DIR");
  cli.add_option_function<std::string>("--screen", read_size, "The window's size (default: what fits the desktop)")
      ->type_name("WxH");
  auto* server = cli.add_option("--team-server", launch.game.team_server, "A team server, in place of the built-in one")
                     ->type_name("URL");
  cli.add_flag("--offline", launch.game.offline, "Play without any server")->excludes(server);
  cli.add_option("--seed", launch.game.app.seed, "The seed of the random numbers (default: a new one)")->type_name("N");
  cli.add_flag("--mute", launch.mute, "Leave the audio device alone");
  cli.add_flag("--verbose", launch.verbose, "Also log the game's information lines");
  cli.set_version_flag("--version", "Orvane " + Device().app_version);
}

void OpenAudio() {
  if (!AudioOutput::Instance().Open()) LogInfo("There is no audio device, so the game is silent");
}

void Play(Launch launch) {
  SetLogLevel(launch.verbose ? LogLevel::kInfo : LogLevel::kWarning);
  // The window comes before the game because its pixel size goes into the game's options. Being
  // declared first, it is also destroyed last, after the game.
  Window window("Orvane", launch.window_size);
  launch.game.app.window_pixels = window.screen_pixels();
  launch.game.prepare = [] { Device::Instance().ReadFromSystem(); };
  Game game(launch.game);
  // With --mute this is not scheduled, so the audio output is not opened here.
  if (!launch.mute) AppOwner().After(kAudioDelaySeconds, OpenAudio);
  window.Run(game.app());
}

int Main(int argc, char** argv) {
  Launch launch;
  // Set before parsing, so --data and --seed replace these values only when given.
  launch.game.app.data_folder = UserDataHome() / "orvane";
  launch.game.app.seed = std::random_device()();

  CLI::App cli("Orvane, a match-3 game. The mouse is your finger.", "orvane");
  DescribeOptions(cli, launch);
  // On a parse error, --help or --version, this macro returns from Main with CLI11's exit code,
  // and no window is opened.
  CLI11_PARSE(cli, argc, argv);
  try {
    Play(std::move(launch));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "orvane: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) { return orvane::Main(argc, argv); }
