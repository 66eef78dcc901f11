/*
 * Connects the level popups to the rest of the game. RegisterLevelPopups enters the screens' paths
 * and builders in the catalog, then sets the hooks of the level, the home scene and the video
 * button. Most of those hooks lead to the Show functions here, which open a popup and hand it its
 * data. Several of the catalog's sample openers go through the same functions.
 */
#include "app/level_popups.h"

#include "app/boosters/booster_layer.h"
#include "app/boosters/unlock_booster.h"
#include "app/boosters/video_button.h"
#include "app/level_end/fuhuo_layer.h"
#include "app/level_end/lose_layer.h"
#include "app/level_end/out_of_move.h"
#include "app/level_end/quit_layer.h"
#include "app/level_end/win_layer.h"
#include "app/level_end/win_layer2.h"
#include "app/level_start/start_layer.h"
#include "app/streak/win_streak.h"
#include "board/board_hooks.h"
#include "engine/catalog/catalog.h"
#include "foundation/hooks/video_button_hook.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

void ShowRevive(ReviveOffer offer) {
  auto& popup = OpenPopup<FuhuoLayer>(FuhuoLayer::kPath);
  // The callbacks are moved out of the offer, while its two counts are still read afterwards.
  popup.Init(std::move(offer.on_paid), std::move(offer.on_video), std::move(offer.on_close));
  popup.SetFuhuoNum(offer.paid_revives, offer.video_revives);
}

void ShowLose(const std::vector<bool>& done) {
  auto& popup = OpenPopup<LoseLayer>(LoseLayer::kPath);
  for (const bool met : done) popup.AddDoneList(met);
}

void ShowWin(bool coin_level) {
  auto& popup = OpenPopup<WinLayer2>(WinLayer2::kPath);
  // Must be set before the popup starts, since OnStarted reads it to decide on the video.
  if (coin_level) popup.SetCoinLevel();
}

void ShowBoosterPurchase(int booster) {
  auto& popup = OpenPopup<BoosterLayer>(BoosterLayer::kPath);
  popup.InitTool(booster);
  popup.ShowCoin();
}

void ShowBoosterUnlock(int booster) { Spawn<UnlockBooster>(UnlockBooster::kPath, Global().UIRoot2).InitTool(booster); }

void OpenSampleWin(std::string_view path) {
  // Both win popups skip the coin roll at 0, so the sample needs a sum above it.
  Global().coinNum = 24;
  OpenPopup(path);
}

void AddScreens(Catalog& catalog) {
  catalog.AddScreen(StartLayer::kPath, BuildStartLayer);
  catalog.AddScreen(BoosterLayer::kPath, BuildBoosterLayer, [] { ShowBoosterPurchase(1); });
  catalog.AddScreen(UnlockBooster::kPath, BuildUnlockBooster, [] { ShowBoosterUnlock(0); });
  catalog.AddScreen(OutOfMove::kPath, BuildOutOfMove);
  catalog.AddScreen(FuhuoLayer::kPath, BuildFuhuoLayer, [] { ShowRevive({[] {}, [] {}, [] {}, 2, 0}); });
  catalog.AddScreen(QuitLayer::kPath, BuildQuitLayer);
  // A lost level has a target left: the first is not met, and a second, if there is one, is.
  catalog.AddScreen(LoseLayer::kPath, BuildLoseLayer, [] { ShowLose({false, true}); });
  catalog.AddScreen(WinLayer2::kPath, BuildWinLayer2, [] { OpenSampleWin(WinLayer2::kPath); });
  catalog.AddScreen(WinLayer::kPath, BuildWinLayer, [] { OpenSampleWin(WinLayer::kPath); });
  catalog.AddScreen(StreakGiftLayer::kPath, BuildStreakGiftLayer);
  // The path has to match the folder and name with which FinishUnlock loads the effect.
  catalog.AddLayout("game/effects/lock", BuildLockEffect);
}

void PlugLevelScreens(LevelScreens& screens) {
  screens.show_out_of_moves = [] { OpenPopup(OutOfMove::kPath); };
  screens.show_revive = ShowRevive;
  screens.show_lose = ShowLose;
  screens.show_win = ShowWin;
  screens.show_booster_purchase = ShowBoosterPurchase;
  // Spawned under the parent that the caller hands in, unlike the popups above.
  screens.show_quit = [](Node& parent) { Spawn(QuitLayer::kPath, parent); };
}

}  // namespace

void RegisterLevelPopups() {
  AddScreens(Catalog::Instance());
  PlugLevelScreens(LevelScreens::Instance());
  HomeFeatures::Instance().unlock_booster = ShowBoosterUnlock;
  VideoButtonHook::Instance().attach = [](Node& button, Callback on_complete) {
    // GetOrAdd keeps one VideoButton on the node, so attaching again replaces the action instead
    // of adding a second component.
    button.GetOrAdd<VideoButton>().completeAction = std::move(on_complete);
  };
}

}  // namespace orvane
