#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"

namespace orvane {

class Driver;

struct BotResult {
  enum class Outcome {
    kWon,
    kOutOfMoves,
    /// For a minute of game time the board neither took a move nor had an outcome, or it settled in an unsound state.
    kStalled,
  };

  Outcome outcome = Outcome::kStalled;
  int moves_made = 0;
  /// For a stall: what was wrong, and the board's rows.
  std::string problem;
};

/// Plays the level that is on the screen by real touches, one move at a time on a settled board. It follows tutorials,
/// uses no booster but the one that a tutorial asks for, and checks the board after every move. Its choices take no
/// numbers from the game's generator. A fault of the game reaches the caller as the driver's error.
class Bot {
 public:
  Bot(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) {}

  /// Returns as soon as the win is recorded or the moves have run out, before any popup. With `overtime` the last move
  /// is given back that many times, so that the result tells how many a win needs.
  BotResult PlayLevel(int overtime = 0);

 private:
  /// Waits for the board and touches it once; what went wrong, or nothing.
  std::string TakeTurn();
  void MakeMove();
  void FollowTutorial();

  Driver& driver_;
  Random random_;
  int moves_made_ = 0;
  int overtime_ = 0;
};

}  // namespace orvane
