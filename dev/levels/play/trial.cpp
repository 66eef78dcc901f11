/*
 * Plays one try of a level with a driver of its own and sorts the ending into won, lost, stalled
 * or faulted. A standard exception becomes a result too, so it does not end the caller's series of
 * tries.
 */
#include "dev/levels/play/trial.h"

#include "board/game_control.h"
#include "dev/bot/bot.h"
#include "dev/bot/level_access.h"
#include "dev/drive/driver.h"
#include "engine/storage/storage.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

void Play(const Trial& trial, TrialResult& result) {
  using enum TrialResult::Outcome;
  Driver driver({.seed = trial.seed, .offline = true, .prepare = [] { Storage::Instance().SetSync(false); }});
  if (trial.substitute) {
    // EnterLevel gets only the map here, so the level's number is set beforehand.
    Wallet().curLevel = trial.number;
    EnterLevel(driver, *trial.substitute);
  } else {
    EnterLevel(driver, trial.number);
  }
  result.difficulty = GameControl::Current().m_difficulty;

  const BotResult played = Bot(driver, trial.seed).PlayLevel(trial.overtime);
  result.outcome = played.outcome == BotResult::Outcome::kWon ? kWon : played.problem.empty() ? kLost : kStalled;
  result.moves = played.moves_made;
  result.problem = played.problem;
}

}  // namespace

TrialResult PlayTrial(const Trial& trial) {
  TrialResult result;
  try {
    // The result is filled in place, so a fault in mid-game keeps the difficulty already read.
    Play(trial, result);
  } catch (const std::exception& error) {
    result.outcome = TrialResult::Outcome::kFaulted;
    result.problem = error.what();
  }
  return result;
}

// Seed plus index alone would give the pairs (1, 2) and (2, 1) the same sum; scrambling the seed
// first avoids that.
uint64_t DeriveSeed(uint64_t seed, uint64_t index) { return Random(Random(seed).Next() + index).Next(); }

}  // namespace orvane
