#pragma once

#include "engine/storage/save_file.h"
#include "events/daily_tasks/task_data.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Owns the daily task. A level's progress gathers in Global().taskNum, and joins the record only with a win.
class TaskManager : public BaseSingelton<TaskManager> {
 public:
  TaskConfigData& GetTaskData() { return *data_; }
  void LoadGameData() { data_.Load(); }
  void InitFirstData() { data_.Reset(); }
  void SaveData() { data_.Save(); }
  SaveFileBase& file() { return data_; }

  /// Adds to the level's tally, if a task of that type is open.
  void SetTaskNum(int type, int num);
  /// Adds the level's tally to the task, and saves.
  void SaveTaskNum();
  /// Draws today's task, unless that has been done. Answers whether it drew one.
  bool DrawDailyTask();
  /// Moves on to the next type, for the rest of the day.
  void ResetTaskActivity();

  /// The running task's row of the table.
  const TaskStep& running_task();
  /// Reached, and not claimed yet.
  bool IsWaiting(int milestone);
  /// A task is open, and it is not the one that counts won levels.
  bool counts_on_board();

 private:
  void StartTask(int type);

  SaveFile<TaskConfigData> data_{"TaskConfigData.save"};
};

/// The live record, for short.
inline TaskConfigData& DailyTask() { return TaskManager::Instance().GetTaskData(); }

}  // namespace orvane
