/*
 * Keeps the daily task's record and its rules: drawing, counting, and moving on to the next type.
 * Progress takes two steps, from the tally in Global().taskNum to the saved task_num, so a lost
 * level adds nothing to the record.
 */
#include "events/daily_tasks/task_manager.h"

#include "engine/core/random.h"
#include "engine/storage/table.h"
#include "foundation/state/global.h"
#include "foundation/util/saturating.h"

namespace orvane {
namespace {

struct SecondVersion {
  int type;
  int row;
};
constexpr SecondVersion kSecondVersions[] = {{.type = 2, .row = 6}, {.type = 3, .row = 7}};

int DrawRow(int type) {
  for (const SecondVersion& version : kSecondVersions) {
    // Types 2 and 3 take their second row, 6 or 7, when the draw gives 0; otherwise row type - 1
    // is used.
    if (version.type == type && Rng().Int(0, 2) == 0) return version.row;
  }
  return type - 1;
}

}  // namespace

void TaskManager::SetTaskNum(int type, int num) {
  if (data_->task_open && type == data_->task_type) Global().taskNum += num;
}

void TaskManager::SaveTaskNum() {
  // The tally is left as it is here, so a second call before it is cleared would count it twice.
  data_->task_num = SaturatingAdd(data_->task_num, Global().taskNum);
  SaveData();
}

bool TaskManager::DrawDailyTask() {
  const int today = Now().day_of_year();
  if (data_->task_day == today) return false;
  // Set before StartTask, whose save also stores the day.
  data_->task_day = today;
  StartTask(Rng().Int(1, kTaskTypeCount + 1));
  return true;
}

void TaskManager::ResetTaskActivity() {
  data_->task_pop_day = 0;
  // Type 3 leads to 4, and type 6 wraps round: 6 % 6 + 1 = 1.
  StartTask(data_->task_type % kTaskTypeCount + 1);
}

void TaskManager::StartTask(int type) {
  data_->task_type = type;
  data_->task_index = DrawRow(type);
  data_->task_num = 0;
  data_->task_reward_1 = data_->task_reward_2 = data_->task_reward_3 = false;
  data_->task_open = true;
  Global().taskNum = 0;  // What a lost level left behind was counted in the old task's unit.
  SaveData();
}

const TaskStep& TaskManager::running_task() {
  return At(Table<TaskData>("Configs/TaskConfigs").tasks, data_->task_index);
}

bool TaskManager::IsWaiting(int milestone) {
  return data_->task_num >= At(running_task().taskArrays, milestone).collect && !data_->claimed(milestone);
}

bool TaskManager::counts_on_board() { return data_->task_open && data_->task_type != kWinLevelsTask; }

}  // namespace orvane
