/*
 * Keeps the weekly record up to date and turns what the game reports into task progress, points
 * and boxes. InitAnimalBtn starts a new week when needed; after that DOAnimalTask adds to the
 * matching step for as long as IsCounting allows. ClaimTask then books points for the current
 * page, and PayBox pays that page's box before turning to the next. The board counters stay in
 * memory until DoLevelWin passes them on.
 */
#include "home/animals/animal_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/saturating.h"
#include "home/animals/animal_btn.h"
#include "home/animals/animal_top_ctrl.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

constexpr uint64_t kWeeksInAYear = 53;

}  // namespace

void AnimalManager::InitAnimalBtn(Node& column) {
  const int level = Global().curLevel;
  if (level < 1) return;
  // An empty task list counts as a new week too, so a record that was never drawn gets its tasks
  // here.
  if (file_->animal_day.week_of_year() != Now().week_of_year() || file_->stepLists.empty()) {
    file_->animal_day = Now();
    ResetAnimalData();
    SaveData();
    // At the opening level itself, the button's tutorial leads to the screen.
    if (level > kAnimalsOpenLevel) UIPopManager::Instance().AddPopListFirst(PopLayerName::Animal);
  }
  // Set outside the new-week branch, so a player who reaches the level in mid-week gets the event
  // without waiting for the next draw.
  file_->animal_open = level >= kAnimalsOpenLevel;
  AddHomeButton(column, AnimalBtn::kPath, "AnimalBtn");
}

void AnimalManager::ResetAnimalData() {
  AnimalSaveData& data = *file_;
  // A generator of the week's own, so that drawing the tasks leaves the game's numbers, and so its levels, as they
  // were.
  const DateTime now = Now();
  // Week 3 of 2025 gives the seed 2025 * 53 + 3 = 107328, the same for the whole week.
  Random week_random(static_cast<uint64_t>(now.year()) * kWeeksInAYear + now.week_of_year());
  data.stepLists = DrawAnimalTasks(Global().curLevel, week_random);
  // Asked before the fields below are cleared. The last animal, kAnimalCount, wraps round to 1;
  // one not yet rescued stays for another week.
  if (data.rescued()) data.animal_type = data.animal_type % kAnimalCount + 1;
  data.pageIndex = 0;
  data.animal_total_count = 0;
  data.first_open = true;
  data.hasBoxRewards = {};
  ResetItemRewards();
}

bool AnimalManager::IsCounting() { return file_.loaded() && file_->animal_open && !file_->rescued(); }

void AnimalManager::DOAnimalTask(AnimalTaskType type, int num) {
  if (!IsCounting()) return;
  const auto step = std::ranges::find(file_->stepLists, type, &AnimalDataStep::type);
  if (step == file_->stepLists.end()) return;
  step->num = SaturatingAdd(step->num, num);
  SaveData();
  ShowPanel(*step, num);
}

void AnimalManager::ShowPanel(const AnimalDataStep& step, int gain) {
  const int need = AnimalTaskNeed(step.type, file_->pageIndex);
  // True only for the report that crosses the need: with a need of 30, a gain of 5 that makes 32
  // came from 27 and shows the banner, while a further 4 came from 32 and does not. A gain of 0
  // never does.
  const bool just_reached = step.num >= need && step.num - gain < need;
  if (!just_reached || !Global().UIRoot2) return;
  auto& banner = Spawn<AnimalTopCtrl>(AnimalTopCtrl::kPath, Global().UIRoot2);
  banner.Init(step.type, gain, need);
  banner.SetDetail(Tr(AnimalTaskOf(step.type).detail), need);
}

void AnimalManager::DoLevelWin() {
  // Leaving before the exchanges keeps the counters; past this line each is emptied as it is
  // credited, so no win counts twice.
  if (!IsCounting()) return;
  DOAnimalTask(AnimalTaskType::element, std::exchange(elementNum, 0));
  DOAnimalTask(AnimalTaskType::rocket, std::exchange(rocketNum, 0));
  DOAnimalTask(AnimalTaskType::boom, std::exchange(bombNum, 0));
  DOAnimalTask(AnimalTaskType::color, std::exchange(colorNum, 0));
}

void AnimalManager::SetRewardItem(int index) {
  if (index >= 0 && index < kAnimalTasksPerWeek) file_->hasItemRewards[index] = true;
}

void AnimalManager::ClaimTask(int position) {
  file_->animal_total_count += AnimalTaskPoints(position, file_->pageIndex);
  SetRewardItem(position);
  SaveData();
}

void AnimalManager::PayBox() {
  SaveManager::Instance().SaveRewardData(AnimalBox(file_->pageIndex).list, "save_animal");
  SaveManager::Instance().SaveGameData();
  // The box above is looked up with the old page and rescued() below with the new one, so the
  // increment has to stay between them. The counts in stepLists are kept and go on towards the
  // next page's needs.
  ++file_->pageIndex;
  ResetItemRewards();
  if (file_->rescued()) Preferences::SetInt(fmt::format("animal_charm_{}", file_->animal_type), 1);
  SaveData();
}

void AnimalManager::AddDebugCount() {
  if (file_->rescued()) return;
  for (AnimalDataStep& step : file_->stepLists) {
    step.num = AnimalTaskNeed(step.type, file_->pageIndex);
    LogInfo("AddDebugCount {}", step.num);
  }
  SaveData();
}

}  // namespace orvane
