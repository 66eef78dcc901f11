/*
 * Connects the daily task to the catalog, the board, the level popups, the home screen and the
 * save inspection. During a level the board hooks gather a tally, the win hook adds it to the
 * saved task, and back home FlyTally shows and clears it. InitDailyTask draws the day's task, adds
 * the home button and queues the task's popup. All of these work on the one record and the one
 * tally that TaskManager uses.
 */
#include "events/daily_tasks/register.h"

#include "app/level_popup_features.h"
#include "board/board_hooks.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "events/daily_tasks/task_btn_ctrl.h"
#include "events/daily_tasks/task_layer.h"
#include "events/daily_tasks/task_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"
#include "home/scene/progress_badges.h"

namespace orvane {
namespace {

constexpr int kTasksFromLevel = 31;
constexpr std::string_view kButtonName = "taskBtn";
constexpr std::string_view kBadgePath = "UI/task/Image";

void InitDailyTask(const HomePanels& panels) {
  TaskConfigData& data = DailyTask();
  if (Global().curLevel < kTasksFromLevel) {
    // Below level 31 the task is closed, which also makes SetTaskNum ignore what the board
    // reports. Returning here leaves the day undrawn, so the draw can still happen once level 31
    // is reached today.
    data.task_open = false;
    return;
  }
  UIPopManager& popups = UIPopManager::Instance();
  // The draw comes before the button is added, because SetOpen takes its icon and dot from the
  // running task.
  if (TaskManager::Instance().DrawDailyTask()) popups.AddPopList(PopLayerName::TaskLayer);

  const bool last_waits = AddHomeButton(panels.left, TaskBtnCtrl::kPath, kButtonName).Get<TaskBtnCtrl>().SetOpen();
  // The reminder for an unclaimed last milestone is queued once a day. ResetTaskActivity sets
  // task_pop_day to 0, so a follow-up task can be announced on the same day.
  if (const int today = Now().day_of_year(); last_waits && data.task_pop_day != today) {
    data.task_pop_day = today;
    popups.AddPopList(PopLayerName::TaskLayer);
  }
}

/// The win has added the tally to the task already; this only shows it, and clears it for the next level.
bool FlyTally(const HomePanels& panels) {
  // The tally is cleared even when no badge flies, as with the task that counts won levels;
  // otherwise the next win would add it again.
  const int tally = std::exchange(Global().taskNum, 0);
  if (tally > 0 && TaskManager::Instance().counts_on_board()) {
    FlyProgressBadge(panels.left, kButtonName,
                     {.layout = kBadgePath,
                      .text = fmt::format("+{}", tally),
                      .from = {160, 0},
                      .jumps = false,
                      .arrival_sound = "dream2"});
  }
  return false;
}

void BuildBadge(Node& root) {
  ProgressBadgeLayout(std::string(TaskIconPath(1)))(root);
  root.Child("icon").Add<TaskIconImage>();
}

/// A task with its first milestone claimed and its second waiting; a single one is half done.
void OpenSample(int type) {
  constexpr int kSingleWinLevelsRow = 6;
  const bool single = type == kWinLevelsTask;
  TaskConfigData& data = DailyTask();
  // Marking today as drawn keeps DrawDailyTask from replacing the sample. The index must be set
  // before running_task() is called below, since that looks up the row by it.
  data = {.task_type = type,
          .task_open = true,
          .task_index = single ? kSingleWinLevelsRow : type - 1,
          .task_day = Now().day_of_year(),
          .task_reward_1 = !single};
  const std::vector<TaskArray>& milestones = TaskManager::Instance().running_task().taskArrays;
  // With a single goal of 15 the count becomes 7; otherwise it equals the second goal, which
  // leaves that milestone waiting.
  data.task_num = single ? At(milestones, 0).collect / 2 : At(milestones, 1).collect;
  TaskLayer::Open();
}

void AddLayouts() {
  Catalog& catalog = Catalog::Instance();
  for (int type = 1; type <= kTaskTypeCount; ++type) {
    catalog.AddScreen(
        TaskLayer::PathOf(type), [type](Node& root) { BuildTaskLayer(root, type); }, [type] { OpenSample(type); });
  }
  catalog.AddLayout(TaskLayer::kTickPath, BuildTaskTick);
  catalog.AddLayout(TaskBtnCtrl::kPath, BuildTaskButton);
  catalog.AddLayout(kBadgePath, BuildBadge);
}

void JoinLevels() {
  BoardHooks& board = BoardHooks::Instance();
  board.count_task = [](BoardTask type, int amount) {
    TaskManager::Instance().SetTaskNum(static_cast<int>(type), amount);
  };
  board.running_task = [] { return BoardTask{DailyTask().task_type}; };

  LevelPopupFeatures& popups = LevelPopupFeatures::Instance();
  popups.count_task_win = [] {
    // For the win task this makes the tally 1 before it is saved. For a board task the type
    // doesn't match, so the save adds just what the board counted.
    TaskManager::Instance().SetTaskNum(kWinLevelsTask, 1);
    TaskManager::Instance().SaveTaskNum();
  };
  popups.task_counts_on_board = [] { return TaskManager::Instance().counts_on_board(); };
}

}  // namespace

void RegisterDailyTasks() {
  LiveState::ExposeSave("TaskConfigData", [] { return &TaskManager::Instance().file(); });
  AddLayouts();
  JoinLevels();
  HomeFeatures::Instance().schedule[ScheduleStep::kDailyTask] = InitDailyTask;
  HomeFeatures::Instance().progress[ProgressStep::kDailyTask] = FlyTally;
  UIPopManager::Instance().SetOpener(PopLayerName::TaskLayer, TaskLayer::Open);
}

}  // namespace orvane
