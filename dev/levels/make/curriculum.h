#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dev/levels/model/mechanics.h"

namespace orvane {

/// A mechanic's place in the campaign.
struct Lesson {
  /// Where it first appears.
  int level = 0;
  Placeable mechanic{};
  /// How much of it makes a level's worth of work: objects, cells or the target's count, as suits the mechanic.
  int amount = 0;
  /// The language key of its first level's tutorial.
  std::string hint;
};

/// The parts that outlines are put together from. Each describes the board's left half, from the edge to the middle.
struct OutlineParts {
  /// A digit for each column: the cells that are cut away.
  std::vector<std::string> tops;
  std::vector<std::string> bottoms;
  /// Rows of sketch letters, laid over the board's middle rows.
  std::vector<std::vector<std::string>> insets;
};

/// How the levels of one difficulty are tuned.
struct TuningGoal {
  /// The share of its tries that the bot is to win, in per cent.
  int wins = 0;
  /// The tries that confirm a move limit.
  int tries = 0;
};

/// What the campaign teaches when. content/campaign/curriculum.txt explains each of its statements.
struct Curriculum {
  explicit Curriculum(std::string_view text);

  const Lesson* LessonAt(int level) const;
  /// A mechanic that the table lacks is a fault.
  const Lesson& LessonOf(Placeable mechanic) const;
  bool CanMix(Placeable first, Placeable second) const;
  int DifficultyOf(int level) const;
  const TuningGoal& GoalOf(int level) const;

  std::vector<Lesson> lessons;
  /// Of each set, a level has at most one.
  std::vector<std::set<Placeable>> rivals;
  /// These have no target, and only season a level.
  std::set<Placeable> extras;
  std::set<int> coin_levels;
  OutlineParts outlines;
  std::map<std::string, TuningGoal> goals;
};

}  // namespace orvane
