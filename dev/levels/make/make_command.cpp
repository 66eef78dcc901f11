#include <set>

#include "dev/levels/check/check.h"
#include "dev/levels/commands.h"
#include "dev/levels/make/composer.h"
#include "dev/levels/make/opening.h"
#include "dev/levels/make/tuning.h"
#include "dev/levels/play/trial.h"
#include "dev/levels/play/workers.h"
#include "engine/core/fault.h"

namespace orvane {
namespace {

constexpr int kMostDesigns = 2000;

/// Has the bot play, each time with the next seed. A stall or a fault is a defect of the game, and is told of.
MoveMeter BotMeter(uint64_t seed) {
  return [seed, tries = 0](const CampaignLevel& level, int most) mutable {
    const Trial trial{level.number, DeriveSeed(seed, tries++), level.map, most - level.map.move};
    const TrialResult result = PlayTrial(trial);
    if (!result.problem.empty()) {
      fmt::print(stderr, "level {}, seed {}: {}\n{}\n", level.number, trial.seed, result.problem,
                 ToJsonText(level.map));
    }
    return result.outcome == TrialResult::Outcome::kWon ? result.moves : most + 1;
  };
}

/// The first of the seed's designs that can be laid out and tuned.
CampaignLevel MakeLevel(const Curriculum& curriculum, int number, uint64_t seed, bool tune) {
  const bool can_be_lost = !curriculum.coin_levels.contains(number);
  for (int index = 0; index < kMostDesigns; ++index) {
    const uint64_t design_seed = DeriveSeed(seed, index);
    const LevelDesign design = [&](float load) { return ComposeLevel(curriculum, number, design_seed, load); };
    const std::optional<CampaignLevel> level =
        tune && can_be_lost ? TuneLevel(design, curriculum.GoalOf(number), BotMeter(design_seed)) : design(1);
    if (level) return *level;
  }
  Fail("none of {} designs would do", kMostDesigns);
}

}  // namespace

bool MakeLevels(const LevelRun& run, const MakeOptions& options) {
  const CampaignFiles files(options.content);
  const Curriculum curriculum(files.Plan("curriculum.txt"));
  const std::map<int, CampaignLevel> opening = ReadOpening(files.Plan("opening.txt"));

  std::set<std::string> layouts;
  for (const auto& [number, level] : opening) layouts.insert(LayoutOf(level.map));
  std::vector<int> to_make;
  for (const int number : run.numbers()) {
    opening.contains(number) ? files.Write(opening.at(number)) : to_make.push_back(number);
  }

  // A level that comes out like an earlier one is made again, from other numbers.
  for (uint64_t seed = run.seed; !to_make.empty(); seed = DeriveSeed(seed, 0)) {
    const auto work = [&](int number) {
      return ToJsonText(MakeLevel(curriculum, number, DeriveSeed(seed, number), options.tune));
    };
    RunInWorkers(std::exchange(to_make, {}), run.workers, work, [&](int number, const std::string& answer) {
      CampaignLevel level;
      if (!FromJsonText(answer, level)) Fail("level {} came back damaged", number);
      layouts.insert(LayoutOf(level.map)).second ? files.Write(level) : to_make.push_back(number);
    });
  }
  return true;
}

}  // namespace orvane
