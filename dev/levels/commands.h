#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "foundation/state/game_config.h"

namespace orvane {

// The three commands of orvane-levels. Each returns whether all was well.

/// The levels that a command works on, and how.
struct LevelRun {
  int from = 1;
  int to = GameConfig::MaxLevel;
  int step = 1;
  uint64_t seed = 1;
  int workers = 1;

  std::vector<int> numbers() const {
    std::vector<int> numbers;
    for (int number = from; number <= to; number += step) numbers.push_back(number);
    return numbers;
  }
};

/// Writes a line for each broken rule. A folder stands for the whole campaign, from its first level to its last.
bool CheckLevelFiles(const std::vector<std::filesystem::path>& paths, std::ostream& out);

struct PlayOptions {
  int tries = 10;
  /// A level that is still unwon after `tries` is played on up to this many, and fails the run if it stays so.
  int until_won = 0;
};
/// Writes CSV. Stalls and faults are described on standard error.
bool PlayLevels(const LevelRun& run, const PlayOptions& options, std::ostream& out);

struct MakeOptions {
  std::filesystem::path content = "content";
  /// Without it no level is played, and the move limits are guesses.
  bool tune = true;
};
bool MakeLevels(const LevelRun& run, const MakeOptions& options);

}  // namespace orvane
