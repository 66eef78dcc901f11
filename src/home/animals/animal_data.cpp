/*
 * Holds the rules of the weekly animals event: mending a loaded save, looking up tasks and boxes,
 * drawing the week's tasks, and deciding what can be claimed. The functions keep no state of their
 * own and judge the save data they are given. Points per position add up to a threshold per page,
 * and a page's box is due when the running total equals that threshold.
 */
#include "home/animals/animal_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/table.h"
#include "events/album/paster_manager.h"

namespace orvane {
namespace {

constexpr std::array<int, kAnimalPages> kPointsPerPosition = {30, 40, 50, 80};
constexpr int kLastFixedTasksLevel = 14;
constexpr int kLatePoolLevel = 100;

// Task codes start at 1 and table rows at 0, so both tables must list their rows in the order of
// the enum.
int RowOf(AnimalTaskType type) { return static_cast<int>(type) - 1; }

std::vector<AnimalTaskType> TaskPool(int level) {
  using enum AnimalTaskType;
  // Both pools hold the same seven kinds, with merge and super_hard swapped. The order matters
  // only to which kind a given random pick lands on.
  if (level < kLatePoolLevel) return {coin, merge, super_hard, element, boom, rocket, color};
  return {coin, super_hard, merge, element, boom, rocket, color};
}

}  // namespace

void AnimalSaveData::AfterRead() {
  if (animal_type < 1 || animal_type > kAnimalCount) {
    LogWarning("The animals' save names the animal {}, which is none; the first is taken", animal_type);
    animal_type = 1;
  }
  if (pageIndex < 0 || pageIndex > kAnimalPages) {
    LogWarning("The animals' save is on page {}, which is none; it is read as the nearest", pageIndex);
    // The upper bound is kAnimalPages itself, one past the last page, because that value means the
    // animal is rescued.
    pageIndex = std::clamp(pageIndex, 0, kAnimalPages);
  }
  const bool known_tasks = std::ranges::all_of(stepLists, [](const AnimalDataStep& step) {
    return step.type >= AnimalTaskType::coin && step.type <= AnimalTaskType::package;
  });
  // An empty list is accepted as tasks not yet drawn; otherwise there must be exactly five, all of
  // known kinds.
  if (!stepLists.empty() && (std::ssize(stepLists) != kAnimalTasksPerWeek || !known_tasks)) {
    LogWarning("The animals' save holds tasks that no week draws; the week's tasks are drawn again");
    stepLists.clear();
  }
  for (AnimalDataStep& step : stepLists) step.num = std::max(step.num, 0);
  animal_total_count = std::max(animal_total_count, 0);
}

const AnimalTask& AnimalTaskOf(AnimalTaskType type) {
  return At(Table<AnimalData>("UI/animals/AnimalData").tasks, RowOf(type));
}

const std::string& AnimalTaskIcon(AnimalTaskType type) {
  return At(Table<AnimalTaskSprites>("UI/animals/AnimalTaskSprites").iconSprites, RowOf(type));
}

int AnimalTaskNeed(AnimalTaskType type, int page) { return At(AnimalTaskOf(type).needCounts, page); }

const BookStep& AnimalBox(int page) {
  const bool with_cards = PasterManager::Instance().openCardPack;
  return At(Table<BookConfigs>(with_cards ? "UI/animals/AnimalsBoxReward2" : "UI/animals/AnimalsBoxReward").list, page);
}

// The third task on the second page, position 2 and page 1, gives 3 * 40 = 120 points.
int AnimalTaskPoints(int position, int page) { return (position + 1) * At(kPointsPerPosition, page); }

// Sums the pages up to this one by recursion. Page 0 gives 30 * (1+2+3+4+5) = 450, and page 1 adds
// 40 * 15 = 600 to reach 1050.
int AnimalBoxThreshold(int page) {
  int total = page > 0 ? AnimalBoxThreshold(page - 1) : 0;
  for (int position = 0; position < kAnimalTasksPerWeek; ++position) total += AnimalTaskPoints(position, page);
  return total;
}

std::vector<AnimalDataStep> DrawAnimalTasks(int level, Random& random) {
  using enum AnimalTaskType;
  if (level <= kLastFixedTasksLevel) return {{coin}, {merge}, {super_hard}, {element}, {rocket}};

  std::vector<AnimalTaskType> pool = TaskPool(level);
  std::vector<AnimalDataStep> tasks;
  while (tasks.size() < kAnimalTasksPerWeek) {
    tasks.push_back({random.Pick(pool)});
    // Removing the drawn kind keeps the five tasks distinct. The pool must hold at least five
    // kinds, or it would run empty before the loop ends; it has seven.
    std::erase(pool, tasks.back().type);
  }
  return tasks;
}

bool HasClaimableAnimalTask(const AnimalSaveData& data) {
  // Must come first: a rescued animal's page index is 4, which has no entry in the tables by page.
  if (data.rescued()) return false;
  for (int position = 0; position < std::ssize(data.stepLists); ++position) {
    const AnimalDataStep& step = data.stepLists[position];
    if (step.num >= AnimalTaskNeed(step.type, data.pageIndex) && !At(data.hasItemRewards, position)) return true;
  }
  return false;
}

bool IsAnimalBoxDue(const AnimalSaveData& data) {
  // The comparison is exact, so the total has to move by whole task points: on page 0 a total of
  // 450 is due, and 420 or 480 is not.
  return !data.rescued() && data.animal_total_count == AnimalBoxThreshold(data.pageIndex);
}

// A total between thresholds, such as 500, gives nothing, and so does 0.
std::optional<int> AnimalBoxReachedAt(int total) {
  for (int page = 0; page < kAnimalPages; ++page) {
    if (total == AnimalBoxThreshold(page)) return page;
  }
  return std::nullopt;
}

AnimalRowState AnimalRowStateOf(const AnimalRowFacts& row) {
  // Checked before `claimed`, so a row short of its need or on a later page shows progress
  // whatever its claim flag says. With 5 of 5 counted, unlocked and unclaimed, the current page
  // decides between claimable and progress.
  if (row.count < row.need || row.locked) return AnimalRowState::kProgress;
  if (row.claimed) return AnimalRowState::kClaimed;
  return row.current_page ? AnimalRowState::kClaimable : AnimalRowState::kProgress;
}

}  // namespace orvane
