/*
 * Turns the command line into DriverOptions and feeds a script file, or standard input, to a
 * Script on a new Driver. RunScript sends answers to standard output, and failures and the closing
 * mark to standard error, so that the answers can be read by themselves. It reports success only
 * when the start, the script and the quit have all gone through.
 */
#include <fstream>
#include <iostream>
#include <string_view>

#include <CLI/CLI.hpp>

#include "dev/drive/driver.h"
#include "dev/drive/script.h"
#include "engine/core/log.h"
#include "engine/platform/window_size.h"

namespace orvane {
namespace {

constexpr std::string_view kRanToItsEnd = "ran to its end";

// CLI11_PARSE catches the ValidationError, so a date that cannot be read ends the program with a
// message before a driver is made.
DateTime ParseNow(const std::string& text) {
  if (const auto moment = DateTime::Parse(text)) return *moment;
  throw CLI::ValidationError("--now", "expected a date like \"2026-03-03 12:00:00\"");
}

Vec2 ParseScreen(const std::string& text) {
  if (const auto size = ParseScreenSize(text)) return *size;
  throw CLI::ValidationError("--screen", "expected a size like 720x1440");
}

int RunScript(const DriverOptions& options, std::istream& script, const std::string& name) {
  // A failing script line arrives as a ScriptFailure with its own place; this text tells the phase
  // for failures that have none, such as those of the start and the quit.
  std::string doing = name + ": while the game started";
  try {
    Driver driver(options);
    // std::endl flushes each answer, so it is seen before the next line runs, also when the output
    // is a pipe.
    Script(driver, [](const std::string& answer) { std::cout << answer << std::endl; }).Run(script, name);
    doing = name + ": while the game quit";
    // Called here because the destructor does not check for faults, so one raised while the game
    // shuts down would not fail the run.
    driver.Quit();
    // The proof that the run reached its end, for a failure that comes only after it, as the program exits. Answers
    // alone go to standard output.
    std::cerr << name << ": " << kRanToItsEnd << std::endl;
    return EXIT_SUCCESS;
  } catch (const ScriptFailure& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << doing << "\n  failed: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

int Main(int argc, char** argv) {
  DriverOptions options;
  std::string script;
  bool verbose = false;

  CLI::App cli("Runs Orvane without a window, one command a line. The command `help` lists the others.",
               "orvane-drive");
  cli.add_option("script", script, "The commands; standard input without it")->check(CLI::ExistingFile);
  cli.add_option("--data", options.data_folder, "The data folder; a fresh temporary one without it");
  cli.add_option("--seed", options.seed, "The seed of the random numbers")->capture_default_str();
  cli.add_option_function<std::string>(
         "--now", [&](const std::string& text) { options.now = ParseNow(text); }, "The calendar at the start")
      ->default_str(options.now.ToString());
  cli.add_option_function<std::string>(
         "--screen", [&](const std::string& text) { options.screen = ParseScreen(text); }, "The screen in pixels")
      ->default_str(fmt::format("{}x{}", options.screen.x, options.screen.y));
  auto* server = cli.add_option("--team-server", options.team_server, "A server's URL, in place of the stand-in");
  cli.add_flag("--offline", options.offline, "No server can be reached")->excludes(server);
  cli.add_flag("--temporary-shots", options.temporary_shots,
               "Save the shots, by plain file names, in a temporary folder that goes at the end, for tests");
  cli.add_flag("--verbose", verbose, "Also log the game's information lines");
  CLI11_PARSE(cli, argc, argv);

  SetLogLevel(verbose ? LogLevel::kInfo : LogLevel::kWarning);
  if (script.empty()) return RunScript(options, std::cin, "input");
  std::ifstream file(script);
  // ExistingFile has already turned away a missing path, so what fails here is the opening of a
  // file that was there.
  if (file) return RunScript(options, file, script);
  std::cerr << "cannot read " << script << '\n';
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) { return orvane::Main(argc, argv); }
