/*
 * Starts the framed win popup, books the win as it opens and rolls up the figures, then takes the
 * player home. OnStarted wires the buttons, starts the timed InitData, adds the video offer where
 * it is allowed and books the rest in SetWinData. The way out is shared: isTouch turns true about
 * 1.5 seconds in, and OnContinue or VideoSuccess takes it, whichever comes first.
 */
#include "app/level_end/win_layer.h"

#include <algorithm>

#include "app/boosters/video_button.h"
#include "app/level_end/win_bookings.h"
#include "app/level_popup_features.h"
#include "app/loading/loading_layer.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "offers/packs/pack_manager.h"
#include "offers/piggy_bank/piggy_rules.h"

namespace orvane {
namespace {

// Matched against bigcatch_start_level after its increment: a win that takes it from 7 to 8 queues
// the pack, the next one does not.
constexpr std::array kBigCatchMilestones = {8, 15, 20, 30, 50, 100};
constexpr Vec2 kVideoPlace{0, -494};
constexpr float kVideoAsideX = 190;

}  // namespace

void WinLayer::OnStarted() {
  ui_.continueBtn1->OnClick(this, &WinLayer::OnContinue);
  ui_.continueBtn2->OnClick(this, &WinLayer::OnContinue);
  InitData();
  if (IsDoubleCoinsOffered() && !isCoinLv) InitDoubleOffer();
  SetWinData();
}

// The video stands alone at first, and then makes room for the way on.
void WinLayer::InitDoubleOffer() {
  ui_.videoBtn->completeAction = WhileAlive([this] { VideoSuccess(); });
  ui_.continueBtn1->node().Hide();
  // The delay lets the video finish its move first: it starts aside at 1.6 seconds and takes 0.2,
  // so the button appears at 1.8.
  Utils::PopScale(ui_.continueBtn2, 1.8);
  Node& video = ui_.videoBtn->node().parent();
  video.SetPosition(kVideoPlace);
  Utils::PopScale(video, 0.6);
  MoveXTo(video, kVideoAsideX, 0.2).Delay(1.6);
}

void WinLayer::SetWinData() {
  BookWin();
  FillPiggyBank();
  LevelPopupFeatures::Instance().add_merge_boxes(1);
  ScoreRaceWin();
  if (std::ranges::count(kBigCatchMilestones, ++Packs().bigcatch_start_level) > 0) {
    UIPopManager::Instance().AddPopList(PopLayerName::BigCatchPack);
  }
  PackManager::Instance().SaveData();
}

Task WinLayer::InitData() {
  if (Wallet().isChampion) {
    CreditChampionRound();
  } else {
    PostWonLevel(Global().isDebug);
  }
  ui_.potionNum->SetText("x" + std::to_string(Wallet().isChampion ? Global().championtGet : kPotionsPerWin));
  co_await Seconds(0.3);
  if (Global().coinNum > 0) Utils::RollNumber(ui_.coinNum, "x{0}", 1, Global().coinNum);
  co_await Seconds(1.2);
  isTouch = true;
}

void WinLayer::OnContinue() {
  // Taps before InitData has set the flag do nothing, and a second tap finds it cleared, so the
  // main scene is loaded once.
  if (!std::exchange(isTouch, false)) return;
  AudioManger::PlayButtonSound();
  LoadingLayer::Create(node().parent()).EnterMain();
}

Task WinLayer::VideoSuccess() {
  if (!std::exchange(isTouch, false)) co_return;
  ui_.videoBtn->node().Get<Button>().SetEnabled(false);
  Utils::HideScale(ui_.videoBtn->node().parent());
  const bool earns_potions = !Wallet().isChampion;
  if (earns_potions) {
    // BookWin credited the first 10 potions; this adds 10 more, and the label rolls from 10 to 20.
    Wallet().potion += kPotionsPerWin;
    Global().potionNum = 2 * kPotionsPerWin;
  }
  const int single = Global().coinNum;
  DoubleWinCoins();
  co_await Seconds(0.2);
  Utils::RollNumber(ui_.coinNum, "x{0}", single, Global().coinNum);
  if (earns_potions) Utils::RollNumber2(ui_.potionNum, "x{0}", kPotionsPerWin, Global().potionNum);
  co_await Seconds(1);
  LoadingLayer::Create(node().parent()).EnterMain();
}

}  // namespace orvane
