/*
 * Plugs the sky race into the game: it exposes the save, fills the catalog with the event's
 * screens and layouts, and hands callbacks to the home screen and the level popups. The callbacks
 * look up the live record when they run, so registering once serves before, during and after a
 * stage. A won level passes through two of them: `score_race_win` scores it and leaves the points
 * in `getScore`, and the home progress step later takes them out and flies them to the race
 * button.
 */
#include "events/sky_race/register.h"

#include "app/level_popup_features.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "events/sky_race/race_buy_layer.h"
#include "events/sky_race/race_entry.h"
#include "events/sky_race/race_map.h"
#include "events/sky_race/race_standings.h"
#include "events/sky_race/sky_race_manager.h"
#include "events/sky_race/sky_race_ui.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/team/user_manager.h"
#include "home/scene/home_features.h"
#include "home/scene/progress_badges.h"

namespace orvane {
namespace {

constexpr std::string_view kBadgePath = "UI/Race/Image";

/// Opens a screen on a stage that is well under way.
Callback WithSampleStage(std::string_view path) {
  // The callback keeps only a view of the path, so the text must outlive it; the callers pass
  // constants and literals.
  return [path] {
    SkyRaceData& race = SkyRace();
    if (!race.isOpen) {
      // Assigning the whole record puts the unnamed fields back to their defaults. A finish of 150
      // is what stage 1 gets in `StartSkyRaceActivity`, and the current week's key keeps
      // `InitSkyRaceBtn` from resetting the sample.
      race = {.isAppear = true,
              .isOpen = true,
              .grade = 3,
              .score = 96,
              .stage = 1,
              .start_day = WeekOfYesterday(),
              .joinRaceTime = Now().ToString(),
              .EndCount = 150,
              .total_score = 210};
      for (const int score : {40, 150, 118, 12}) {
        SkyRaceUserInfo& opponent = race.userLists.emplace_back();
        opponent.name = UserManager::GetEnglishName();
        // The size already counts the new entry, so the avatars run from 1 to 4.
        opponent.avatar = static_cast<int>(race.userLists.size());
        opponent.sepTime = SkyRaceManager::GetSepTime();
        opponent.score = score;
      }
    }
    OpenPopup(path);
  };
}

void AddLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(SkyRaceUI::kPath, BuildSkyRace, WithSampleStage(SkyRaceUI::kPath));
  catalog.AddScreen(RaceMap::kPath, BuildRaceMap, WithSampleStage(RaceMap::kPath));
  catalog.AddScreen(RaceBuyLayer::kPath, BuildRaceBuyLayer, WithSampleStage(RaceBuyLayer::kPath));
  catalog.AddScreen(SkyRaceStart::kPath, BuildSkyRaceStart);
  // The panels belong to the level start popup, which a start from the begin panel removes.
  catalog.AddScreen(RaceGamePanel::kPath, BuildRaceGamePanel, WithSampleStage("UI/layer/StartLayer"));
  catalog.AddScreen(RaceBeginPanel::kPath, BuildRaceBeginPanel, [] {
    // The begin panel is for a race on offer but not running, so a running stage is ended first.
    SkyRaceManager::Instance().SetSkyRaceOver();
    SkyRace().isAppear = true;
    OpenPopup("UI/layer/StartLayer");
  });
  catalog.AddLayout(RaceBtn::kPath, BuildRaceBtn);
  catalog.AddLayout(RaceRankCtrl::kOwnPath, [](Node& root) { BuildRaceFinisher(root, true); });
  catalog.AddLayout(RaceRankCtrl::kOpponentPath, [](Node& root) { BuildRaceFinisher(root, false); });
  catalog.AddLayout("game_prefabs/CarSmoke", BuildCarSmoke);
  catalog.AddLayout(kBadgePath, ProgressBadgeLayout("race/flag"));
}

bool ShowWonPoints(const HomePanels& panels) {
  const SkyRaceData& race = SkyRace();
  if (!race.isAppear || !race.isOpen) return false;
  // Taking the points out leaves 0 behind, so a win is flown once. The early return above leaves
  // them in place.
  const int points = std::exchange(SkyRaceManager::Instance().getScore, 0);
  FlyProgressBadge(panels.left, "RaceBtn",
                   {.layout = kBadgePath, .text = fmt::format("+{}", points), .from = {100, 0}});
  if (race.score >= race.EndCount) UIPopManager::Instance().AddPopList(PopLayerName::SkyRace2);
  return true;
}

void PlugIntoHome() {
  HomeFeatures& home = HomeFeatures::Instance();
  home.schedule[ScheduleStep::kSkyRace] = [](const HomePanels& panels) {
    SkyRaceManager::Instance().InitSkyRaceBtn(panels.left);
  };
  home.progress[ProgressStep::kSkyRace] = ShowWonPoints;

  // The invitation is for a race not yet joined, the standings for one under way.
  UIPopManager::Instance().SetOpener(PopLayerName::SkyRace, [] {
    // Checked on opening, not on queuing, because a stage may have started in between.
    if (SkyRace().isOpen) return false;
    OpenPopup(SkyRaceStart::kPath);
    return true;
  });
  UIPopManager::Instance().SetOpener(PopLayerName::SkyRace2, [] {
    if (!SkyRace().isOpen) return false;
    OpenPopup(SkyRaceUI::kPath);
    return true;
  });
}

void PlugIntoLevelPopups() {
  LevelPopupFeatures& popups = LevelPopupFeatures::Instance();
  popups.race_offered = [] { return SkyRace().isAppear; };
  popups.race_running = [] { return SkyRace().isOpen; };
  popups.score_race_win = [](int base_points) {
    // `OwnWinLevel` answers nothing, so the points are read from `getScore`. They must stay there
    // for `ShowWonPoints`.
    SkyRaceManager::Instance().OwnWinLevel(base_points);
    return SkyRaceManager::Instance().getScore;
  };
  popups.end_race_streak = [] { SkyRaceManager::Instance().OwnLoseLevel(); };
}

}  // namespace

void RegisterSkyRace() {
  LiveState::ExposeSave("SkyRaceConfig", [] { return &SkyRaceManager::Instance().file(); });
  AddLayouts();
  PlugIntoHome();
  PlugIntoLevelPopups();
}

}  // namespace orvane
