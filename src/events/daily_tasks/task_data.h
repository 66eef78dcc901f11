#pragma once

#include <string>
#include <vector>

#include "foundation/rewards/reward_model.h"

namespace orvane {

/// Task types run from 1 to this. All but kWinLevelsTask count something on the board; see BoardTask.
inline constexpr int kTaskTypeCount = 6;
inline constexpr int kWinLevelsTask = 2;
inline constexpr int kMostTaskMilestones = 3;

/// The saved state of the daily task.
struct TaskConfigData {
  int task_num = 0;  // Progress, which may run past the last milestone.
  int task_type = 0;
  bool task_open = false;
  int task_index = 0;  // The row of the task table.
  int task_day = 0;    // The day of the year of the last draw.
  bool task_reward_1 = false;
  bool task_reward_2 = false;
  bool task_reward_3 = false;
  int task_pop_day = 0;  // The day of the year on which the waiting last milestone was announced.

  /// The flag of milestone 0, 1 or 2.
  bool& claimed(int milestone) {
    return milestone == 0 ? task_reward_1 : milestone == 1 ? task_reward_2 : task_reward_3;
  }

  ORVANE_FIELDS(task_num, task_type, task_open, task_index, task_day, task_reward_1, task_reward_2, task_reward_3,
                task_pop_day)
};

/// A milestone.
struct TaskArray {
  int collect = 0;
  std::vector<RewardStep> rewards;
  ORVANE_FIELDS(collect, rewards)
};

/// A row of the task table.
struct TaskStep {
  int type = 0;  // This and the detail only help whoever edits the table.
  std::string detail;
  std::vector<TaskArray> taskArrays;

  int milestone_count() const { return taskArrays.size() < 2 ? 1 : kMostTaskMilestones; }

  ORVANE_FIELDS(type, detail, taskArrays)
};

/// "Configs/TaskConfigs": a row for each type, and then second versions of types 2 and 3.
struct TaskData {
  std::vector<TaskStep> tasks;
  ORVANE_FIELDS(tasks)
};

}  // namespace orvane
