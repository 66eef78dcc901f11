/*
 * Connects the super ball feature to the game: its three screens go into the catalog, two of them
 * also become openers for the popup queue, and the home screen receives a button, a schedule step
 * and a progress step. The rules only queue a PopLayerName; the openers set here turn that name
 * into an open popup.
 */
#include "events/super_ball/register.h"

#include "engine/catalog/catalog.h"
#include "events/super_ball/super_ball_rules.h"
#include "events/super_ball/super_ball_screens.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

// With 6 of 10 wins saved and the guide marked as seen, the popup shows a part-filled bar and does
// not open the rules over itself.
void OpenSampleIntroduction() {
  SavedProgress().superball_count = 6;
  SavedProgress().superball_guide = true;
  OpenPopup(SuperBallUI::kPath);
}

}  // namespace

void RegisterSuperBall() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScreen(SuperBallUI::kPath, BuildSuperBallUI, OpenSampleIntroduction);
  catalog.AddScreen(kSuperBallGuidePath, BuildSuperBallGuide);
  catalog.AddScreen(ActiveSuperBall::kPath, BuildActiveSuperBall);

  // Only when the queue has opened them does closing them call up its next popup.
  UIPopManager& queue = UIPopManager::Instance();
  queue.SetOpener(PopLayerName::SuperBall, [] {
    OpenPopup(SuperBallUI::kPath).Add<UIInterface>();
    return true;
  });
  queue.SetOpener(PopLayerName::ActiveSuperBall, [] {
    OpenPopup(ActiveSuperBall::kPath).Add<UIInterface>();
    return true;
  });

  HomeFeatures& home = HomeFeatures::Instance();
  home.furnishings.push_back([](const HomeSpots& spots) { AddSuperBallBtn(spots.shortcuts); });
  home.schedule[ScheduleStep::kSuperBall] = [](const HomePanels&) { InitSuperBall(); };
  home.progress[ProgressStep::kSuperBall] = [](const HomePanels&) {
    CountSuperBallWin();
    return false;
  };
}

}  // namespace orvane
