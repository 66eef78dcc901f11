// What the rest of the game expects of a level because of its number, and the rules of its tutorial.

#include <algorithm>

#include "dev/levels/check/rules.h"
#include "dev/levels/model/fixed_move.h"
#include "dev/levels/model/numbering.h"
#include "level/boosters/bar_boosters.h"

namespace orvane {
namespace {

constexpr int kPiecesWorthShuffling = 30;
constexpr int kCheckpointLevels[] = {50, 100};

// Past kLastFreelyRatedLevel the last digit settles the difficulty. Up to it there is a ceiling
// that rises from normal to hard and then, from level 69, to super hard; level 69 itself must
// reach it. The comparisons need the three constants to ascend in that order.
void CheckDifficulty(int number, int difficulty, Findings& findings) {
  if (number > kLastFreelyRatedLevel) {
    findings.Require(difficulty == DifficultyByLastDigit(number), "the difficulty does not go with the last digit");
    return;
  }
  const int highest = number <= kLastEasyLevel        ? kNormalDifficulty
                      : number < kFirstSuperHardLevel ? kHardDifficulty
                                                      : kSuperHardDifficulty;
  findings.Require(difficulty >= kNormalDifficulty && difficulty <= highest, "the difficulty is too high this early");
  findings.Require(number != kFirstSuperHardLevel || difficulty == kSuperHardDifficulty, "level 69 must be super hard");
}

// Both orders are tried because a step may name its two cells either way round.
bool IsValidSwap(const LevelSurvey& survey, const GuideStep& step) {
  if (step.swapPoints.size() != 2) return false;
  const Cell first = Cell::FromVec(step.swapPoints[0]);
  const Cell second = Cell::FromVec(step.swapPoints[1]);
  return FixedMoveBetween(survey, first, second) || FixedMoveBetween(survey, second, first);
}

/// Whether the booster, used on that cell, hits something that a target wants.
bool IsWorthHitting(const LevelSurvey& survey, int booster, Cell aim) {
  constexpr int kGlove = 1;
  constexpr int kCannon = 2;
  return std::ranges::any_of(survey.playable(), [&](Cell cell) {
    // The glove ignores the row and the cannon the column. Aimed at row 3, column 5, the glove
    // reaches column 5, the cannon row 3 and any other booster just that cell.
    const bool reached = (booster == kGlove || cell.r == aim.r) && (booster == kCannon || cell.c == aim.c);
    const PlacedObject* body = survey.BodyAt(cell);
    return reached && body && survey.Wanted(body->info().target);
  });
}

void CheckBoosterLesson(const LevelSurvey& survey, int booster, const std::vector<GuideStep>& steps,
                        Findings& findings) {
  if (booster == kDiceBooster) {
    const auto is_loose = [&](Cell cell) { return survey.IsOpen(cell) && survey.IsMovable(cell); };
    findings.Require(steps.size() == 1, "the dice's tutorial must have 1 step");
    findings.Require(std::ranges::count_if(survey.playable(), is_loose) >= kPiecesWorthShuffling,
                     "the dice needs many movable plain pieces");
  } else if (findings.Require(steps.size() == 2, "a booster's tutorial must have 2 steps")) {
    const auto is_good_aim = [&](Vec2 point) {
      return survey.IsPlayable(Cell::FromVec(point)) && IsWorthHitting(survey, booster, Cell::FromVec(point));
    };
    // steps[1] exists here, since Require has just confirmed two steps. all_of holds for an empty
    // list, hence the separate test that a cell is marked; one poor cell among several breaks the
    // rule.
    findings.Require(!steps[1].swapPoints.empty() && std::ranges::all_of(steps[1].swapPoints, is_good_aim),
                     "the booster's second step must mark a cell worth hitting");
  }
}

void CheckTutorial(const CampaignLevel& level, const LevelSurvey& survey, Findings& findings) {
  // Without a tutorial the list is empty, so a level that unlocks a bar booster, or level 1, then
  // breaks the rule on the number of steps.
  const std::vector<GuideStep> steps = level.tutorial.value_or(GuideConfig{}).stepList;
  if (level.tutorial) {
    findings.Require(level.number != kBroughtBoostersLevel, "level 7 must have no tutorial");
    findings.Require(level.tutorial->level == level.number, "the tutorial names another level");
    findings.Require(BestFixedMove(survey).has_value(), "a level with a tutorial needs a move among its placed pieces");
  }
  for (int booster = 0; booster < kBarBoosterCount; ++booster) {
    // The booster's lesson takes the place of the rules below, which ask for a single step that is
    // a swap or a tap.
    if (kBarBoosters[booster].unlock_level == level.number) return CheckBoosterLesson(survey, booster, steps, findings);
  }
  if (!level.tutorial && level.number != 1) return;
  if (!findings.Require(steps.size() == 1, "the tutorial must have exactly 1 step")) return;
  // Level 1 must teach a real swap; a step that merely closes on a tap will do only on later
  // levels.
  findings.Require(IsValidSwap(survey, steps[0]) || (steps[0].isShowTap && level.number != 1),
                   "the tutorial's step must be a valid swap of placed pieces, or close on a tap");
}

}  // namespace

void CheckPlaceInCampaign(const CampaignLevel& level, const LevelSurvey& survey, Findings& findings) {
  const int number = level.number;
  CheckDifficulty(number, level.map.difficulty, findings);
  // Below kFirstLevelWithBlue the first half holds and blue is optional; from that level on it is
  // required. Green follows the same pattern.
  findings.Require(number < kFirstLevelWithBlue || survey.Creates(CreatorCode::kBlue),
                   "blue must be one of its colours");
  findings.Require(number < kFirstLevelWithGreen || survey.Creates(CreatorCode::kGreen),
                   "green must be one of its colours");
  const bool may_have_coins = number >= kFirstCoinLevel && number <= kLastCoinLevel &&
                              std::ranges::count(kCheckpointLevels, number) == 0 &&
                              level.map.difficulty == kNormalDifficulty;
  // The rule runs one way: a level of normal difficulty in the coin range, other than 50 and 100,
  // may want coins but need not.
  findings.Require(may_have_coins || !survey.Wanted(TargetType::kCoin), "this level cannot be a coin level");
  CheckTutorial(level, survey, findings);
}

}  // namespace orvane
