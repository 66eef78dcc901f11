#include "events/sky_race/race_standings.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "events/sky_race/race_look.h"
#include "events/sky_race/sky_race_manager.h"

namespace orvane {

void RaceStandings::OnStarted() {
  ui_.stageText->SetText(RaceStageText());
  ui_.reachScoreText->SetNumber(SkyRace().EndCount);
  if (SkyRace().isOpen) InitView();  // It may have ended while this view waited behind another popup.
}

void RaceStandings::InitView() {
  const auto& opponents = SkyRace().userLists;
  for (int i = 0; i < std::ssize(opponents); ++i) At(ui_.userListItems, i)->InitData(opponents[i]);
  ui_.ownUserItem->InitOwnData();
  UpdateUsersBalloon();
  InitOwnBalloon();
  SetRank();
}

void RaceStandings::UpdateUsersBalloon() {
  auto& opponents = SkyRace().userLists;
  for (int i = 0; i < std::ssize(opponents); ++i) {
    Advance(*At(ui_.userListItems, i), opponents[i].score, opponents[i].tempScore, opponents[i].completedTime);
  }
}

void RaceStandings::InitOwnBalloon() {
  SkyRaceData& race = SkyRace();
  Advance(*ui_.ownUserItem, race.score, race.tempScore, race.completedTime);
}

void RaceStandings::Advance(RaceUserItem& lane, int score, int& shown_score, int64_t& shown_at) {
  if (lane.isComplete || lane.curScore >= score) return;
  lane.MoveBallontor(lane.curScore, score, WhileAlive([this] { SetRank(); }));
  lane.curScore = shown_score = score;
  lane.completedTime = shown_at = Now().ticks();
  SkyRaceManager::Instance().SaveData();
}

void RaceStandings::SetRank() {
  std::vector<Handle<RaceUserItem>> lanes = ui_.userListItems;
  lanes.push_back(ui_.ownUserItem);
  std::ranges::stable_sort(lanes, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  for (int rank = 0; rank < kRacers; ++rank) {
    RaceUserItem& lane = *lanes[rank];
    lane.SetRank(rank);
    // Four have finished, the fourth of them an opponent: the stage is over. A player placed ahead has been told the
    // place already, and a screen that offers its claim still pays it.
    if (rank == kRaceOpponents - 1 && lane.isComplete && lanes[rank] != ui_.ownUserItem)
      SkyRaceManager::Instance().SetSkyRaceOver();
  }
}

}  // namespace orvane
