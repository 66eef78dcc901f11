/*
 * Turns the curriculum's text into tables and answers questions about them. The constructor reads
 * one statement per line, chosen by its first word, and faults on a word it does not know. The
 * lookups afterwards only read the tables; some return pointers or references into them, so the
 * tables must not change while those are in use.
 */
#include "dev/levels/make/curriculum.h"

#include <algorithm>

#include "dev/levels/make/plan_text.h"
#include "dev/levels/model/numbering.h"
#include "engine/core/fault.h"

namespace orvane {
namespace {

// Word 0 is the verb, so the names start at 1. A name given twice counts once.
std::set<Placeable> MechanicsOf(const PlanLine& line) {
  std::set<Placeable> mechanics;
  for (int index = 1; index < line.size(); ++index) mechanics.insert(PlaceableNamed(line.Word(index)));
  return mechanics;
}

}  // namespace

Curriculum::Curriculum(std::string_view text) {
  for (const PlanLine& line : ParsePlan(text)) {
    const std::string& verb = line.Word(0);
    const std::vector<std::string> rest(line.words.begin() + 1, line.words.end());
    if (verb == "lesson") {
      // The hint is optional: a line of four words, verb included, leaves it empty.
      lessons.push_back(
          {line.Number(1), PlaceableNamed(line.Word(2)), line.Number(3), line.size() > 4 ? line.Word(4) : ""});
    } else if (verb == "rivals") {
      rivals.push_back(MechanicsOf(line));
    } else if (verb == "extras") {
      // A later line replaces the extras, whereas rivals, coins and insets add up over several
      // lines.
      extras = MechanicsOf(line);
    } else if (verb == "coins") {
      for (int index = 1; index < line.size(); ++index) coin_levels.insert(line.Number(index));
    } else if (verb == "goal") {
      goals[line.Word(1)] = {line.Number(2), line.Number(3)};
    } else if (verb == "tops") {
      outlines.tops = rest;
    } else if (verb == "bottoms") {
      outlines.bottoms = rest;
    } else if (verb == "inset") {
      outlines.insets.push_back(rest);
    } else {
      Fail("the curriculum has an unknown statement \"{}\"", verb);
    }
  }
}

const Lesson* Curriculum::LessonAt(int level) const {
  const auto lesson = std::ranges::find(lessons, level, &Lesson::level);
  return lesson == lessons.end() ? nullptr : &*lesson;
}

const Lesson& Curriculum::LessonOf(Placeable mechanic) const {
  const auto lesson = std::ranges::find(lessons, mechanic, &Lesson::mechanic);
  if (lesson == lessons.end()) Fail("the curriculum has no lesson on the {}", InfoOf(mechanic).name);
  return *lesson;
}

bool Curriculum::CanMix(Placeable first, Placeable second) const {
  return first != second &&
         std::ranges::none_of(rivals, [&](const auto& set) { return set.contains(first) && set.contains(second); });
}

int Curriculum::DifficultyOf(int level) const {
  // The last digit proposes a difficulty and the level's number caps it, so before
  // kFirstSuperHardLevel a super hard digit gives a hard level.
  return std::min(DifficultyByLastDigit(level), level < kFirstSuperHardLevel ? kHardDifficulty : kSuperHardDifficulty);
}

const TuningGoal& Curriculum::GoalOf(int level) const {
  // A lesson level is tuned by the "lesson" goal, whatever its last digit says.
  const auto goal = goals.find(std::string(LessonAt(level) ? "lesson" : kDifficultyNames[DifficultyOf(level)]));
  if (goal == goals.end()) Fail("the curriculum has no goal for level {}", level);
  return goal->second;
}

}  // namespace orvane
