/*
 * Reads the command line of orvane-levels and runs one of its three commands. The options write
 * straight into locals of Main, which go to CheckLevelFiles, PlayLevels or MakeLevels once parsing
 * is done. The exit status tells whether all was well.
 */
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "dev/levels/commands.h"
#include "engine/core/log.h"

namespace orvane {
namespace {

// The options keep references to run, so it must outlive the parse. play and make can share one
// LevelRun because exactly one command is accepted.
void AddRunOptions(CLI::App& command, LevelRun& run) {
  // The range also keeps the step at 1 or more; with 0, LevelRun::numbers() would never end.
  const CLI::Range level_number(1, GameConfig::MaxLevel);
  command.add_option("--from", run.from, "The first level")->check(level_number);
  command.add_option("--to", run.to, "The last level")->check(level_number);
  command.add_option("--step", run.step, "Only every so many levels")->check(level_number);
  command.add_option("--seed", run.seed, "The seed of all random numbers");
  command.add_option("--workers", run.workers, "How many processes play")->check(CLI::PositiveNumber);
}

int Main(int argc, char** argv) {
  std::vector<std::filesystem::path> paths;
  // hardware_concurrency() may return 0 when the number is unknown, hence the floor of one worker.
  LevelRun run{.workers = std::max<int>(1, std::thread::hardware_concurrency())};
  PlayOptions play_options;
  MakeOptions make_options;
  bool verbose = false;

  CLI::App cli("Makes, checks and plays the levels of Orvane. See docs/campaign.md.", "orvane-levels");
  // Must come before the subcommands are added, as they take over these defaults when they are
  // created.
  cli.option_defaults()->always_capture_default();
  cli.require_subcommand(1);
  cli.add_flag("--verbose", verbose, "Show the game's warnings and errors");

  CLI::App& check = *cli.add_subcommand("check", "Names every rule that the files break");
  check.add_option("files", paths, "Level files, or the folder of the whole campaign")->required();

  CLI::App& play = *cli.add_subcommand("play", "Has the bot play the levels of this build, and prints CSV");
  AddRunOptions(play, run);
  play.add_option("--tries", play_options.tries, "For each level")->check(CLI::PositiveNumber);
  play.add_option("--until-won", play_options.until_won, "Play an unwon level on up to this many tries, then fail");

  CLI::App& make = *cli.add_subcommand("make", "Writes level files and tutorials from the tables in campaign/");
  AddRunOptions(make, run);
  make.add_option("--content", make_options.content, "The content folder")->check(CLI::ExistingDirectory);
  // The ! makes the flag store false when it is given.
  make.add_flag("!--untuned", make_options.tune, "Guess the move limits instead of measuring them");
  CLI11_PARSE(cli, argc, argv);

  // Every try is a game without a network, which says so in its log.
  SetLogLevel(verbose ? LogLevel::kWarning : LogLevel::kSilent);
  try {
    // An App is true once its command was given; with neither check nor play, it must be make.
    const bool all_well = check  ? CheckLevelFiles(paths, std::cout)
                          : play ? PlayLevels(run, play_options, std::cout)
                                 : MakeLevels(run, make_options);
    return all_well ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "orvane-levels: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) { return orvane::Main(argc, argv); }
