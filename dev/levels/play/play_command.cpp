/*
 * Has the bot try each level of a run and writes one CSV row per level. The games run in worker
 * processes, so a tally crosses back as JSON text, which PlayLevels reads, prints and judges.
 */
#include "dev/levels/commands.h"
#include "dev/levels/play/trial.h"
#include "dev/levels/play/workers.h"
#include "engine/storage/record.h"

namespace orvane {
namespace {

struct Tally {
  int difficulty = 0;
  int tries = 0;
  int wins = 0;
  int stalls = 0;
  int faults = 0;
  ORVANE_FIELDS(difficulty, tries, wins, stalls, faults)
};

Tally PlayLevel(int number, uint64_t seed, const PlayOptions& options) {
  using enum TrialResult::Outcome;
  Tally tally;
  // With tries 5 and until_won 20, a level gets 5 tries in any case, then goes on to at most 20
  // while it has no win.
  while (tally.tries < options.tries || (tally.wins == 0 && tally.tries < options.until_won)) {
    // Seeds count tries from 0; the message below, after the increment, counts them from 1.
    const Trial trial{number, DeriveSeed(DeriveSeed(seed, number), tally.tries++)};
    const TrialResult result = PlayTrial(trial);
    tally.difficulty = std::max(tally.difficulty, result.difficulty);
    tally.wins += result.outcome == kWon;
    tally.stalls += result.outcome == kStalled;
    tally.faults += result.outcome == kFaulted;
    if (!result.problem.empty()) fmt::print(stderr, "level {}, try {}: {}\n", number, tally.tries, result.problem);
  }
  return tally;
}

}  // namespace

bool PlayLevels(const LevelRun& run, const PlayOptions& options, std::ostream& out) {
  bool all_well = true;
  out << "level,difficulty,tries,wins,stalls,faults" << std::endl;
  const auto work = [&](int number) { return ToJsonText(PlayLevel(number, run.seed, options)); };
  RunInWorkers(run.numbers(), run.workers, work, [&](int number, const std::string& answer) {
    Tally tally;
    // Lost tries alone spoil the run only if until_won asks for a win; a stall, a fault or an
    // unreadable answer does so regardless.
    all_well &=
        FromJsonText(answer, tally) && tally.stalls + tally.faults == 0 && (tally.wins > 0 || options.until_won == 0);
    out << fmt::format("{},{},{},{},{},{}", number, tally.difficulty, tally.tries, tally.wins, tally.stalls,
                       tally.faults)
        << std::endl;
  });
  return all_well;
}

}  // namespace orvane
