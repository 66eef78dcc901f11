/*
 * Keeps the super ball's state in the saved progress. InitSuperBall decides whether the feature
 * appears at all, and CountSuperBallWin counts nothing until it has done so. The tenth win opens
 * the ball and queues the banner.
 */
#include "events/super_ball/super_ball_rules.h"

#include <algorithm>

#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"

namespace orvane {

void InitSuperBall() {
  GameProgress& progress = SavedProgress();
  // The comparison is strict: level 290 is still without the feature, 291 has it.
  progress.superball_appear = Global().curLevel > kSuperBallAfterLevel;
  if (!progress.superball_appear) {
    progress.superball_open = false;
    return;
  }
  // The stored week ends later calls in the same week here, so the introduction is queued at most
  // once a week.
  if (progress.superball_start_day == WeekOfYesterday()) return;
  progress.superball_start_day = WeekOfYesterday();
  progress.superball_open = progress.superball_count >= kSuperBallWins;
  SaveManager::Instance().SaveGameData();
  if (!progress.superball_guide) UIPopManager::Instance().AddPopList(PopLayerName::SuperBall);
}

void CountSuperBallWin() {
  GameProgress& progress = SavedProgress();
  if (!progress.superball_appear || progress.superball_open) return;
  // A count of 9 becomes 10 here and opens the ball; from then on the check above stops further
  // counting.
  if (++progress.superball_count >= kSuperBallWins) {
    progress.superball_open = true;
    UIPopManager::Instance().AddPopListFirst(PopLayerName::ActiveSuperBall);
  }
  SaveManager::Instance().SaveGameData();
}

int ShownSuperBallWins() { return std::min(SavedProgress().superball_count, kSuperBallWins); }

}  // namespace orvane
