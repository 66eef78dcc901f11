/*
 * Connects the boxing duel to the catalog, the home scene, the popup queue and the board, all
 * through callbacks set by RegisterBoxingDuel. Hits take a path through several of them: the board
 * adds them to curLightGet during a level, and at home DealWonHits books them with the manager and
 * flies a badge that shows their number. The duel's state stays in BoxingDuel() and
 * BoxingDuelManager; the callbacks hold none.
 */
#include "events/boxing_duel/register.h"

#include "board/board_hooks.h"
#include "board/effects/lighting_ctrl.h"
#include "engine/catalog/catalog.h"
#include "engine/storage/live_state.h"
#include "events/boxing_duel/boxing_duel_manager.h"
#include "events/boxing_duel/boxing_duel_start.h"
#include "events/boxing_duel/duel_look.h"
#include "events/boxing_duel/duel_views.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/team/user_manager.h"
#include "home/scene/home_features.h"
#include "home/scene/progress_badges.h"

namespace orvane {
namespace {

// Both the layout and the badge's flight use this path, so they must stay the same.
constexpr std::string_view kHitsBadgePath = "UI/BoxingDuel/lighting2";

/// Opens a screen on a duel that is well under way.
Callback WithSampleDuel(Callback open) {
  // The check runs when the screen is opened, not at registration, so a duel that is open by then
  // is left as it is.
  return [open = std::move(open)] {
    if (!BoxingDuel().isOpen) {
      // Replaces the whole record: fields not listed here, such as curLightGet, go back to their
      // defaults.
      BoxingDuel() = {.ownLightGet = 120,
                      .userLightNum = 75,
                      .userLightGet = 40,
                      .userName = UserManager::GetEnglishName(),
                      .userAvatar = 3,
                      .isOpen = true,
                      .beginTime = Now(),
                      .updateLightTime = kDuelSeconds};
    }
    open();
  };
}

void AddLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(BoxingDuelStart::kPath, BuildBoxingDuelStart,
                    WithSampleDuel([] { OpenPopup(BoxingDuelStart::kPath); }));
  catalog.AddScreen(BoxingDuelPanel::kPath, BuildBoxingDuelPanel,
                    WithSampleDuel([] { OpenPopup(BoxingDuelPanel::kPath); }));
  // The face-off needs EnterPKGame to play and remove itself, so opening the popup is not enough.
  catalog.AddScreen(DuelLoading::kPath, BuildDuelLoading,
                    WithSampleDuel([] { OpenPopup<DuelLoading>(DuelLoading::kPath).EnterPKGame({}); }));
  catalog.AddScreen(BoxingDuelGuide::kPath, BuildBoxingDuelGuide);
  catalog.AddLayout(BoxingBtn::kPath, BuildBoxingBtn);
  catalog.AddLayout(kHitsBadgePath, BuildDuelHitsBadge);
  catalog.AddLayout("UI/BoxingDuel/impact", BuildPunchImpact);
}

// Returns whether there was anything to deal. With 0 hits it is false and no badge flies; with 6
// the badge shows 6. It is true even if no badge could be made, since the hits are booked by then.
bool DealWonHits(const HomePanels& panels) {
  const int hits = BoxingDuelManager::Instance().BookLevelHits();
  if (hits == 0) return false;
  const BadgeFlight flight{.layout = kHitsBadgePath, .from = {100, -50}, .to = {0, -20}, .scale = 1.2f};
  if (const auto badge = FlyProgressBadge(panels.left, "BoxingBtn", flight)) badge->Get<LightingCtrl>().SetNum(hits);
  return true;
}

void PlugIntoHome() {
  HomeFeatures& home = HomeFeatures::Instance();
  home.schedule[ScheduleStep::kBoxingDuel] = [](const HomePanels& panels) {
    BoxingDuelManager::Instance().InitBoxingDuel(panels.left);
  };
  home.progress[ProgressStep::kBoxingDuel] = DealWonHits;
  // Looks for "startBtn" beside the decor slot, so that name must match the home scene's.
  home.furnishings.push_back(
      [](const HomeSpots& spots) { AddDuelStartBadge(spots.decor_slot.parent().Child("startBtn")); });
  // A BoxingFinish entry, such as the panel queues after a knockout, opens the duel's start
  // screen.
  UIPopManager::Instance().SetOpener(PopLayerName::BoxingFinish, [] {
    OpenPopup(BoxingDuelStart::kPath).Add<UIInterface>();
    return true;
  });
}

void PlugIntoLevel() {
  BoardHooks& board = BoardHooks::Instance();
  board.duel_running = [] { return BoxingDuel().running(); };
  // Hits count just while a duel runs and are dropped otherwise. They are added in memory, without
  // a save here.
  board.add_duel_hits = [](int hits) {
    if (BoxingDuel().running()) BoxingDuel().curLightGet += hits;
  };
  // Saves at once, so that hits cleared here do not come back from the file.
  board.reset_duel_hits = [] {
    BoxingDuel().curLightGet = 0;
    BoxingDuelManager::Instance().SaveData();
  };
  // The level supplies the parent, and on_gone runs after the face-off has removed itself.
  LevelScreens::Instance().show_duel_face_off = [](Node& parent, Callback on_gone) {
    Spawn<DuelLoading>(DuelLoading::kPath, parent).EnterPKGame(std::move(on_gone));
  };
}

}  // namespace

// Meant to be called once: the furnishing is appended to a list, so a second call would put two
// badges on the start button.
void RegisterBoxingDuel() {
  LiveState::ExposeSave("BoxingDuelConfig", [] { return &BoxingDuelManager::Instance().file(); });
  AddLayouts();
  PlugIntoHome();
  PlugIntoLevel();
}

}  // namespace orvane
