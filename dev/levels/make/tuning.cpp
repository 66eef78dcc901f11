#include "dev/levels/make/tuning.h"

#include <algorithm>
#include <cmath>

#include "dev/levels/model/numbering.h"
#include "engine/core/fault.h"

namespace orvane {
namespace {

constexpr int kScoutingTries = 3;
constexpr int kLoadChanges = 4;
constexpr int kLongestScouting = 50;
// A scouted limit is rough, so it must lie well inside the allowed ones.
constexpr int kLowestScouted = 18;
constexpr int kHighestScouted = 35;
constexpr float kGreatestLoadStep = 1.7f;

constexpr int kConfirmations = 3;
constexpr int kOvertime = 6;
/// Tries under a limit this near to the final one count as tries under it.
constexpr int kNearEnough = 3;

void AddTries(std::vector<int>& needed, int total, const CampaignLevel& level, int most, const MoveMeter& measure) {
  while (std::ssize(needed) < total) needed.push_back(measure(level, most));
}

std::optional<CampaignLevel> Scout(const LevelDesign& design, const TuningGoal& goal, const MoveMeter& measure) {
  float load = 1;
  for (int change = 0; change <= kLoadChanges; ++change) {
    std::optional<CampaignLevel> level = design(load);
    if (!level) return std::nullopt;
    std::vector<int> needed;
    AddTries(needed, kScoutingTries, *level, kLongestScouting, measure);
    const int limit = LimitForWins(needed, goal.wins);
    if (limit >= kLowestScouted && limit <= kHighestScouted) {
      level->map.move = limit;
      return level;
    }
    load *= std::clamp(static_cast<float>(level->map.move) / limit, 1 / kGreatestLoadStep, kGreatestLoadStep);
  }
  return std::nullopt;
}

}  // namespace

// The k-th lowest of n tries is beaten by k / (n + 1) of all tries. Between two of them the limit is interpolated.
int LimitForWins(std::vector<int> moves_needed, int wins) {
  std::ranges::sort(moves_needed);
  const int last = static_cast<int>(moves_needed.size()) - 1;
  const float place = std::clamp<float>(wins / 100.f * (last + 2) - 1, 0, last);
  const int below = static_cast<int>(place);
  return std::lround(std::lerp(At(moves_needed, below), At(moves_needed, std::min(below + 1, last)), place - below));
}

std::optional<CampaignLevel> TuneLevel(const LevelDesign& design, const TuningGoal& goal, const MoveMeter& measure) {
  std::optional<CampaignLevel> level = Scout(design, goal, measure);
  for (int round = 0; level && round < kConfirmations; ++round) {
    const int tried = level->map.move;
    std::vector<int> needed;
    const auto limit_after = [&](int tries) {
      AddTries(needed, tries, *level, tried + kOvertime, measure);
      return LimitForWins(needed, goal.wins);
    };
    // Half of the tries are enough to tell a limit that is far out.
    int limit = limit_after(goal.tries / 2);
    if (std::abs(limit - tried) <= kNearEnough) limit = limit_after(goal.tries);
    if (limit < kFewestMoves || limit > kMostMoves) return std::nullopt;
    level->map.move = limit;
    if (std::abs(limit - tried) <= kNearEnough) return level;
  }
  return std::nullopt;
}

}  // namespace orvane
