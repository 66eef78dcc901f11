/*
 * Keeps the rules of the sky race on one saved record. The home schedule opens a new week through
 * `InitSkyRaceBtn`; `StartSkyRaceActivity` prepares a stage, `GetSkyRaceListAI` draws the
 * opponents and opens it, and the race screen follows after a delay. From then on the player moves
 * by `OwnWinLevel` and the opponents by `UpdateUsersDataAI`, which works from the time since the
 * stage began. `ClaimStage` pays, counts the stage and clears it.
 */
#include "events/sky_race/sky_race_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/table.h"
#include "events/activity_manager.h"
#include "foundation/events/events.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/user_manager.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

constexpr int kFromLevel = 36;
// The finish is 100, 150, 200 and 250 for stages 0 to 3, and 300 from stage 4 on.
constexpr int kFirstFinishCount = 100;
constexpr int kFinishCountGrowth = 50;
constexpr int kLargestFinishCount = 300;
constexpr double kScreenDelay = 1.5;

constexpr int kFirstOpponentId = 10001;
constexpr int kOpponentAvatars = 8;
constexpr int kShortestInterval = 65;
constexpr int kLongestInterval = 299;
constexpr int kMostPointsPerInterval = 5;

SkyRaceUserInfo DrawOpponent(int id) {
  SkyRaceUserInfo opponent;
  opponent.id = id;
  opponent.avatar = Rng().Int(1, kOpponentAvatars + 1);
  opponent.name = UserManager::GetEnglishName();
  opponent.sepTime = SkyRaceManager::GetSepTime();
  return opponent;
}

/// One draw serves all the intervals that were missed. Answers whether the opponent moved.
bool CatchUp(SkyRaceUserInfo& opponent, int elapsed, int finish_count) {
  // With an interval of 100 seconds, 450 elapsed seconds make 4 intervals. If 1 is counted
  // already, a draw of 4 gives 4 * 3 = 12 points, and a score of 95 stops at a finish of 100. The
  // lower bound of 1 prevents a division by zero.
  const int intervals = elapsed / std::max(1, opponent.sepTime);
  // A clock set back yields no more intervals than were counted, so the opponent just waits.
  if (intervals <= opponent.winCount || opponent.score >= finish_count) return false;
  const int points = Rng().Int(1, kMostPointsPerInterval + 1) * (intervals - opponent.winCount);
  opponent.score = std::min(opponent.score + points, finish_count);
  opponent.winCount = intervals;
  return true;
}

void GiveFreeLives() {
  LifeManager::Instance().SetUnlimit(kRaceStartGift.UnlimitedSeconds());
  SaveManager::Instance().SaveGameData();
  EventManager::TriggerEvent(events::kOnGetReward, RewardConfig{.list = {kRaceStartGift}});
}

}  // namespace

const BookStep& RaceRankReward(int rank) { return At(Table<BookConfigs>("Configs/SkyRaceConfigs2").list, rank); }

const BookStep& RaceBoxReward(int box) { return At(Table<BookConfigs>("Configs/RaceMapConfigs").list, box); }

void SkyRaceManager::InitSkyRaceBtn(Node& column) {
  SkyRaceData& race = *skyRaceData;
  const bool unlocked = Global().curLevel >= kFromLevel;
  if (unlocked && race.start_day != WeekOfYesterday()) {
    // Set before `ResetSkyRace`, whose save includes the new key. Without it in the save, the next
    // launch would reset the week again.
    race.start_day = WeekOfYesterday();
    race.raceType = 0;
    ResetSkyRace();
    UIPopManager::Instance().AddPopList(PopLayerName::SkyRace);
  }
  // Worked out afresh on each call from the level and the finished stages, whatever the save held.
  race.isAppear = unlocked && race.stage < kRaceStages;
  if (!race.isAppear) {
    race.isOpen = false;
    return;
  }
  AddHomeButton(column, "UI/race/RaceBtn", "RaceBtn");
  ActivityManager::Instance().SkyRaceActivity();
}

void SkyRaceManager::ResetSkyRace() {
  SkyRaceData& race = *skyRaceData;
  // This leaves `score` and `joinRaceTime` alone; the start of the next stage writes both.
  ClearStage();
  race.claim_list.clear();
  race.shop_is_buy = false;
  race.total_score = 0;
  race.stage = 0;
  race.grade = 0;
  SaveData();
}

void SkyRaceManager::StartSkyRaceActivity(Callback callBack) {
  SkyRaceData& race = *skyRaceData;
  // `GetSkyRaceListAI` appends, so old opponents left here would race along with the new four.
  race.userLists.clear();
  race.score = 0;
  race.EndCount = std::min(kFirstFinishCount + kFinishCountGrowth * race.stage, kLargestFinishCount);
  UIPopManager::Instance().RemovePopList(PopLayerName::SkyRace);
  startRaceActivyAction = std::move(callBack);
  GetSkyRaceListAI();
}

void SkyRaceManager::GetSkyRaceListAI() {
  SkyRaceData& race = *skyRaceData;
  for (int i = 0; i < kRaceOpponents; ++i) race.userLists.push_back(DrawOpponent(kFirstOpponentId + i));
  // The opponents' intervals are counted from this moment.
  race.joinRaceTime = Now().ToString();
  race.isOpen = true;
  SaveData();
  GiveFreeLives();
  // The stage is open and saved before the delay, so quitting meanwhile does not lose it.
  After(kScreenDelay, [this] { ShowSkyRaceStartLayer(); });
}

void SkyRaceManager::ShowSkyRaceStartLayer() { OpenAfterStart("UI/race/SkyRace"); }

void SkyRaceManager::ShowStartLayer() { OpenAfterStart("UI/layer/StartLayer"); }

void SkyRaceManager::OpenAfterStart(std::string_view path) {
  if (Global().touchPanel) Global().touchPanel->Hide();
  if (Global().UIRoot) OpenPopup(path).GetOrAdd<UIInterface>().SetFirst();
  // Emptied before the call, so the action runs once and may itself store a new one. It runs even
  // when there is no root to open the screen on.
  if (const Callback action = std::exchange(startRaceActivyAction, {})) action();
}

void SkyRaceManager::SetSkyRaceOver() {
  if (!skyRaceData->isOpen) return;
  LogInfo("The sky race stage is over");
  ClearStage();
  SaveData();
}

// The streak's `grade` and the week's `total_score` are kept, so both carry over into the next
// stage.
void SkyRaceManager::ClearStage() {
  SkyRaceData& race = *skyRaceData;
  race.userLists.clear();
  race.isOpen = false;
  race.isStart = false;
  race.tempScore = 0;
  race.EndCount = 0;
}

void SkyRaceManager::ClaimStage(int rank) {
  SkyRaceData& race = *skyRaceData;
  SaveManager::Instance().SaveRewardData(RaceRankReward(rank).list, "race_rank");
  // The box must be read before the stage is raised: the first claim pays box 0. The tenth raises
  // the stage to 10 and withdraws the offer.
  SaveManager::Instance().SaveRewardData(RaceBoxReward(race.stage).list, "race_map");
  if (++race.stage >= kRaceStages) race.isAppear = false;
  SetSkyRaceOver();
  // `SetSkyRaceOver` returns without saving when no stage is open; this save keeps the new stage
  // number in that case too.
  SaveData();
}

void SkyRaceManager::UpdateUsersDataAI() {
  SkyRaceData& race = *skyRaceData;
  const std::optional<DateTime> joined = DateTime::Parse(race.joinRaceTime);
  if (!joined) {
    race.joinRaceTime = Now().ToString();  // Or the opponents would never move again.
    return SaveData();
  }
  const int elapsed = Now().WholeSecondsSince(*joined);
  bool moved = false;
  // `|=` calls `CatchUp` for every opponent, where `||` would skip the rest after the first that
  // moved.
  for (SkyRaceUserInfo& opponent : race.userLists) moved |= CatchUp(opponent, elapsed, race.EndCount);
  if (moved) SaveData();
}

int SkyRaceManager::GetSepTime() { return Rng().Int(kShortestInterval, kLongestInterval + 1); }

SkyRaceUserInfo* SkyRaceManager::GetSkyRaceUserInfo(int userId) {
  // The pointer leads into the list, so it is valid only until opponents are added or cleared.
  const auto found = std::ranges::find(skyRaceData->userLists, userId, &SkyRaceUserInfo::id);
  return found == skyRaceData->userLists.end() ? nullptr : &*found;
}

void SkyRaceManager::OwnWinLevel(int difficult) {
  SkyRaceData& race = *skyRaceData;
  if (!race.isOpen) return;
  // The grade is applied before it rises, so the first win counts once. At grade 3, 10 base points
  // make 50: a score of 130 with the finish at 150 stops at 150, while `total_score` gains the
  // full 50.
  getScore = difficult * At(kRaceMultipliers, std::min(race.grade, kTopRaceGrade));
  race.total_score += getScore;
  race.score = std::min(race.score + getScore, race.EndCount);
  race.grade = std::min(race.grade + 1, kTopRaceGrade);
  SaveData();
}

void SkyRaceManager::OwnLoseLevel() {
  if (!skyRaceData->isOpen) return;
  skyRaceData->grade = 0;
  SaveData();
}

}  // namespace orvane
