// The targets against what supplies them.

#include <algorithm>

#include "dev/levels/check/rules.h"

namespace orvane {
namespace {

using enum Placeable;
using Type = TargetType;

// Checks the level's targets against what the board and the refill supply. CheckTargets runs five
// checks that do not depend on each other: the list and its supply, the budgets of throwers, what
// spreading objects may stand with, the ways out for chicks and monsters, and the form of a coin
// level. They only read the survey and add findings. Wanted gives an empty optional for what is no
// target, so a target with a count of 0 still counts as present.
constexpr int kItemsPerThrow = 3;

void CheckSupply(const LevelSurvey& survey, Findings& findings) {
  const std::vector<Target>& targets = survey.level().targets;
  findings.Require(!targets.empty() && std::ssize(targets) <= kMaxTargets, "there must be 1 to 4 targets");
  for (const Target& target : targets) {
    const auto require = [&](bool holds, std::string_view rule) {
      return holds || findings.Require(false, fmt::format("target {} {}", static_cast<int>(target.type), rule));
    };
    // An unknown type is not compared any further. Coins are left to CheckCoins, which wants a
    // count of 0 where the rule below wants at least 1.
    if (!require(IsKnownTarget(target.type), "is unknown") || target.type == Type::kCoin) continue;
    require(std::ranges::count(targets, target.type, &Target::type) == 1, "is listed twice");
    require(target.num >= 1, "asks for nothing");
    require(target.num <= survey.Supply(target.type), "exceeds its supply");
  }
  for (const Placeable source : {kToaster, kCookieBox, kCoffeeMachine}) {
    findings.Require(!survey.Has(source) || survey.Wanted(InfoOf(source).target),
                     fmt::format("a {} comes without its target", InfoOf(source).name));
  }
}

// Pink that curtains and missiles ask for on top of the target; CheckThrowers adds it to the
// budget of a magic hat alone. A text that does not start with a number adds 0.
int64_t PinkBesidesTheTarget(const LevelSurvey& survey) {
  int64_t count = survey.CurtainsWant(Type::kPink);
  for (const PlacedObject* missile : survey.All(kMissile)) {
    if (ColorFromCode(missile->entry.type) == PieceColor::kPink) count += std::atoi(missile->entry.specified.c_str());
  }
  return count;
}

void CheckThrowers(const LevelSurvey& survey, Findings& findings) {
  for (const Placeable thrower : {kMagicHat, kCarrotPot, kFlowerBed}) {
    // A target of 6 with 2 for curtains and 1 for a missile gives 9, which passes; 8 would leave
    // the last throw of 3 incomplete.
    const int64_t budget =
        survey.Wanted(InfoOf(thrower).target).value_or(0) + (thrower == kMagicHat ? PinkBesidesTheTarget(survey) : 0);
    findings.Require(!survey.Has(thrower) || (budget > 0 && budget % kItemsPerThrow == 0),
                     fmt::format("the budget of a {} must be a multiple of 3 above 0", InfoOf(thrower).name));
  }
}

void CheckSpreading(const LevelSurvey& survey, Findings& findings) {
  const auto comes = [&](Placeable id) { return survey.Supply(InfoOf(id).target) > 0; };
  const std::pair<Placeable, Type> spreads[] = {
      {kGrassBlock, Type::kGrassFloor}, {kFlowerPot, Type::kPinkGrass}, {kHoneyBottle, Type::kJam}};
  for (const auto& [source, layer] : spreads) {
    // With the source as a target of its own, clearing the layer alone does not win.
    findings.Require(!comes(source) || !survey.Wanted(layer) || survey.Wanted(InfoOf(source).target),
                     fmt::format("the level could be won before a {} has spread its layer", InfoOf(source).name));
  }

  // A flower pot counts as a clash with grass or a grass block, so the two spreaders cannot come
  // in one level. A grass block alone may stand with plain grass.
  const bool other_floors = survey.Has(kLFloor) || survey.Has(kMushroomFloor) || survey.Has(kFlowerBed) ||
                            (comes(kFlowerPot) && (survey.Has(kGrass) || comes(kGrassBlock)));
  findings.Require(!other_floors || !(comes(kGrassBlock) || comes(kFlowerPot)),
                   "spreading grass allows no other floor and no flower bed");
  for (const Cell cell : survey.playable()) {
    findings.Require(!survey.At(Storey::kFloor, cell) || !survey.IsPermanent(cell), cell,
                     "a floor lies under an obstacle that never leaves");
  }
}

void CheckTravellers(const LevelSurvey& survey, Findings& findings) {
  const bool chicks = survey.Wanted(Type::kChick).has_value();
  const bool monsters = survey.Wanted(Type::kMonster).has_value();
  findings.Require(!(chicks && monsters), "chicks and monsters are both targets");
  if (!chicks && !monsters) return;

  // A swap can take one into any column.
  for (const Cell cell : survey.playable()) {
    findings.Require(!survey.IsResting(cell) || survey.IsPermanent(cell) || survey.IsExit(cell), cell, "needs an exit");
    const bool monster = survey.Holds(kMonster, cell);
    findings.Require(!(monster || survey.Holds(kChick, cell)) || !survey.IsExit(cell), cell,
                     "a traveller starts on an exit");
    const auto is_curtained = [&](Cell above) { return survey.Holds(kCurtain, above); };
    // The range runs from the monster's own cell upwards. The board's full height is long enough
    // to reach the top from any row.
    findings.Require(!monster || std::ranges::none_of(CellRange(cell, 1, survey.level().height), is_curtained), cell,
                     "a curtain lies above a monster");
  }
}

void CheckCoins(const LevelSurvey& survey, Findings& findings) {
  const std::optional<int> coins = survey.Wanted(Type::kCoin);
  if (!coins) return;
  findings.Require(*coins == 0 && survey.level().targets.size() == 1,
                   "a coin level has only target 17, with a count of 0");
  findings.Require(survey.Refills(kCoin), "a coin level needs a creator or a spawner of coins");
}

}  // namespace

void CheckTargets(const LevelSurvey& survey, Findings& findings) {
  CheckSupply(survey, findings);
  CheckThrowers(survey, findings);
  CheckSpreading(survey, findings);
  CheckTravellers(survey, findings);
  CheckCoins(survey, findings);
}

}  // namespace orvane
