/*
 * Runs the daily task's countdown, and on the home button also its icon, dot and click. Whether a
 * button was passed decides between the two uses. SetOpen redraws from TaskManager's record and
 * runs again on kGetTaskOpen, so the button follows claims and task changes.
 */
#include "events/daily_tasks/task_btn_ctrl.h"

#include "engine/core/calendar.h"
#include "events/daily_tasks/task_layer.h"
#include "events/daily_tasks/task_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/util/time_format.h"
#include "foundation/widgets/countdown.h"

namespace orvane {
namespace {

constexpr std::string_view kTaskIcons[kTaskTypeCount] = {
    "target/4", "icons/trophy", "special/propeller", "special/rocket", "special/tnt", "special/ball",
};
/// Of the countdown, under the trophy.
constexpr float kWinLevelsLift = 5;

}  // namespace

std::string_view TaskIconPath(int type) { return At(kTaskIcons, type - 1); }

void TaskIconImage::OnCreated() { node().Get<Image>().SetPicture(TaskIconPath(DailyTask().task_type)); }

void TaskBtnCtrl::OnCreated() {
  // The day's task runs out at midnight, and the next one begins with a whole day.
  Countdown::Start(this, ui_.m_timeText, [] { return SecondsToDayEnd(Now()); }, {}, FormatClockCountdown);
  if (!m_isIcon) return;
  // The resting height is kept so that SetOpen can set an absolute position; adding the lift to
  // the current one would push the countdown up at each redraw.
  time_text_y_ = ui_.m_timeText->node().parent().position().y;
  ui_.button->OnClick(this, &TaskBtnCtrl::OnShowLayer);
  EventManager::AddEventListener(events::kGetTaskOpen, this, [this] { SetOpen(); });
}

void TaskBtnCtrl::OnShowLayer() {
  AudioManger::PlayButtonSound();
  TaskLayer::Open();
}

bool TaskBtnCtrl::SetOpen() {
  TaskManager& tasks = TaskManager::Instance();
  const int milestones = tasks.running_task().milestone_count();
  int waiting = 0;
  // Reached but unclaimed milestones add 1 each: with two of three reached and the first claimed,
  // the dot shows 1.
  for (int milestone = 0; milestone < milestones; ++milestone) waiting += tasks.IsWaiting(milestone);
  ui_.m_dotObj->ShowCount(waiting);

  const int type = DailyTask().task_type;
  ui_.iconImage->SetPicture(TaskIconPath(type));
  ui_.m_timeText->node().parent().SetY(time_text_y_ + (type == kWinLevelsTask ? kWinLevelsLift : 0));
  return tasks.IsWaiting(milestones - 1);
}

}  // namespace orvane
