/*
 * Works on the saved records of the bingo, the sky race and the carnival. The bingo is stamped
 * with a week and a half of the week, and a fresh one starts when that stamp no longer matches the
 * clock. The carnival's answers come from comparing its saved level with fixed thresholds.
 */
#include "events/activity_manager.h"

#include <array>

#include "engine/core/log.h"
#include "events/event_week.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/save/save_manager.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

constexpr int kFirstBingoCards = 2;
constexpr std::array kCarnivalThresholds = {5, 15, 30};

/// As the records store it: 0 from Monday to Thursday, 1 from Friday to Sunday.
int HalfOfWeek() { return IsEventWeekend(Now()) ? 1 : 0; }

// Saves at the end, so whatever a caller changed in the record beforehand is written along with
// the reset.
void RestartBingo(int cards) {
  GameProgress& progress = SavedProgress();
  progress.bingo_finish = false;
  progress.bingoLevel = 0;
  progress.bingoRewardGet = 0;
  progress.bingoCount = 0;
  progress.bingoCardNum = cards;
  progress.bingoNumList.clear();
  SaveManager::Instance().SaveGameData();
}

}  // namespace

void ActivityManager::BingoFinish() {
  GameProgress& progress = SavedProgress();
  // Both parts must match: the same half in another week, or the other half of this week, starts
  // anew.
  if (progress.bingo_start_day == WeekOfYesterday() && progress.bingo_type == HalfOfWeek()) return;
  progress.bingo_start_day = WeekOfYesterday();
  progress.bingo_type = HalfOfWeek();
  progress.bingo_open = true;
  RestartBingo(kFirstBingoCards);
}

bool ActivityManager::BingoHasCard() const {
  const GameProgress& progress = SavedProgress();
  if (progress.bingoCount == 1 && progress.bingoRewardGet == 0) return true;
  if (progress.bingoCount == 2 && progress.bingoRewardGet <= 2) return true;
  return progress.bingoCardNum > 0;
}

void ActivityManager::BingoClearCard() { RestartBingo(0); }

void ActivityManager::SkyRaceActivity() {
  if (!SkyRace().isOpen) return;
  LogInfo("The sky race is open: updating its data");
  SkyRaceManager::Instance().UpdateUsersDataAI();
}

bool ActivityManager::IsRaceFinish() const {
  const int week = IsEventWeekend(Now()) ? WeekOfYesterday() : Now().week_of_year();
  return week != SkyRace().start_day || SkyRace().raceType == HalfOfWeek();
}

bool ActivityManager::CaarnieHasReward() const {
  const int next = SavedProgress().carnie_reward_index;
  // The index goes past the table once the third reward is taken, and then nothing is left to
  // claim. At level 15, index 1 has a reward waiting, while index 2 needs 30.
  if (next < 0 || next >= std::ssize(kCarnivalThresholds)) return false;
  return SavedProgress().carnie_progress_lv >= kCarnivalThresholds[next];
}

bool ActivityManager::GetCarnieFinish() const {
  return SavedProgress().carnie_finish || SavedProgress().carnie_progress_lv >= kCarnivalThresholds.back();
}

}  // namespace orvane
