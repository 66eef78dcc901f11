#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/storage/record.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

class Random;

inline constexpr int kAnimalCount = 10;
inline constexpr int kAnimalPages = 4;
inline constexpr int kAnimalTasksPerWeek = 5;
inline constexpr int kAnimalsOpenLevel = 5;

/// The codes are stored, and order the tables.
enum class AnimalTaskType : int {
  coin = 1,
  decor,
  super_hard,
  merge,
  element,  ///< Green pieces cleared.
  book,
  boom,  ///< TNTs built.
  rocket,
  color,  ///< Colour balls built.
  package,
};

/// One of the week's tasks.
struct AnimalDataStep {
  AnimalTaskType type = AnimalTaskType::coin;
  int num = 0;  ///< Counted over the whole week, so it carries over from page to page.
  ORVANE_FIELDS(type, num)
};

struct AnimalSaveData {
  bool animal_open = false;
  int animal_type = 1;  ///< The week's animal, and the id of its charm.
  DateTime animal_day;  ///< When the tasks were drawn.
  int animal_total_count = 0;
  bool first_open = true;  ///< The week's intro is still to be played.
  int guide_tip = 0;       ///< 1 once the screen's tutorial has been shown.
  std::vector<AnimalDataStep> stepLists;
  int pageIndex = 0;
  std::array<bool, kAnimalPages> hasBoxRewards{};
  std::array<bool, kAnimalTasksPerWeek> hasItemRewards{};  ///< Claimed on the current page.

  bool rescued() const { return pageIndex >= kAnimalPages; }
  /// Mends what no play writes: an animal or a page out of range, and tasks that are not the week's five of known
  /// kinds, which are drawn afresh. The screens index their tables with these.
  void AfterRead();
  ORVANE_FIELDS(animal_open, animal_type, animal_day, animal_total_count, first_open, guide_tip, stepLists, pageIndex,
                hasBoxRewards, hasItemRewards)
};

struct AnimalTask {
  std::string title;
  AnimalTaskType type = AnimalTaskType::coin;
  std::string detail;           ///< A language key, whose "{0}" is the need.
  std::vector<int> needCounts;  ///< By page.
  ORVANE_FIELDS(title, type, detail, needCounts)
};

struct AnimalData {
  std::vector<AnimalTask> tasks;
  ORVANE_FIELDS(tasks)
};

struct AnimalTaskSprites {
  std::vector<std::string> iconSprites;
  ORVANE_FIELDS(iconSprites)
};

const AnimalTask& AnimalTaskOf(AnimalTaskType type);
const std::string& AnimalTaskIcon(AnimalTaskType type);
int AnimalTaskNeed(AnimalTaskType type, int page);
/// What a page's box holds; with card packs while the sticker album is open.
const BookStep& AnimalBox(int page);

/// The points of the week's task at `position`.
int AnimalTaskPoints(int position, int page);
/// The week's total once every task up to and on that page is claimed: 450, 1050, 1800, 3000.
int AnimalBoxThreshold(int page);

std::vector<AnimalDataStep> DrawAnimalTasks(int level, Random& random);
bool HasClaimableAnimalTask(const AnimalSaveData& data);
/// The current page is fully claimed and its box not yet paid.
bool IsAnimalBoxDue(const AnimalSaveData& data);
/// The box whose threshold the total is exactly, if any.
std::optional<int> AnimalBoxReachedAt(int total);

/// How a task's row shows on a page.
enum class AnimalRowState { kProgress, kClaimed, kClaimable };

struct AnimalRowFacts {
  int count = 0;
  int need = 0;
  bool locked = false;   ///< A page after the current one.
  bool claimed = false;  ///< Its points were claimed on the current page.
  bool current_page = false;
};

/// A row can be claimed only on the current page, with its need reached and its points not yet claimed; a row on a
/// page before the current one is shown as claimed by the screen.
AnimalRowState AnimalRowStateOf(const AnimalRowFacts& row);

}  // namespace orvane
