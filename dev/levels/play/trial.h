#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/model/map_data.h"

namespace orvane {

/// One try at a level by the bot, in a game that is started for it on a fresh save.
struct Trial {
  int number = 0;
  uint64_t seed = 0;
  /// Played in place of the level's file, and without its tutorial.
  std::optional<MapData> substitute;
  /// How far the bot may play on beyond the limit, to find out how many moves it needs.
  int overtime = 0;
};

struct TrialResult {
  enum class Outcome { kWon, kLost, kStalled, kFaulted };

  Outcome outcome = Outcome::kLost;
  int moves = 0;
  /// Of a stall or a fault.
  std::string problem;
  /// As the game rated the level.
  int difficulty = kNormalDifficulty;
};

TrialResult PlayTrial(const Trial& trial);

/// A seed of its own for each pair, so that neighbouring levels and tries share no numbers.
uint64_t DeriveSeed(uint64_t seed, uint64_t index);

}  // namespace orvane
