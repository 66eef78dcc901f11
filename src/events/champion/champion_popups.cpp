/*
 * Handles the buttons of the invitation to champion mode and of the popup around a round. Entering
 * resets the champion progress, saves it and loads the main scene; the round popup builds on
 * StartLayer and changes what closing does after a loss.
 */
#include "events/champion/champion_popups.h"

#include "app/level_end/lose_layer.h"
#include "app/loading/loading_layer.h"
#include "foundation/language/language_manager.h"
#include "foundation/save/save_manager.h"

namespace orvane {

void ChampionGuide::OnStarted() {
  closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  enterBtn->OnClick(this, &ChampionGuide::OnEnterEvent);
}

void ChampionGuide::OnEnterEvent() {
  // Rounds count from 1, and the score starts afresh.
  Wallet().championLv = 1;
  Wallet().championCount = 0;
  Wallet().isChampion = true;
  SaveManager::Instance().SaveGameData();
  OnCloseEvent();
  // The loading layer goes on the parent, because this popup is closing.
  LoadingLayer::Create(node().parent()).EnterMain();
}

void ChampionStart::OnStarted() {
  if (isLose) {
    isPointer = false;  // Behind it is only the finished board.
    // Closing after a loss goes home instead of just dismissing the popup.
    ui_.closeBtn->OnClick(this, &ChampionStart::OnCloseEvent2);
    CountFailedAttempt();
  } else {
    ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  }
  InitPlayButtons(!Wallet().removeAds);
  ui_.lvTxt->SetText(fmt::format("{} {}", Tr("champin_round"), Wallet().championLv));
  InitTool();
}

}  // namespace orvane
