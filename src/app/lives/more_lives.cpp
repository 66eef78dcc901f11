#include "app/lives/more_lives.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/user_manager.h"

namespace orvane {

void MoreLives::OnStarted() {
  ui_.m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.m_buyBtn->OnClick(this, &MoreLives::OnBuyLives);
  ui_.m_freeBtnTeam->OnClick(this, &MoreLives::OnShowFreeLives);
}

void MoreLives::OnBuyLives() {
  if (Wallet().coin < kRefillPrice) {
    LogInfo("no enough coin {}", Wallet().coin);
    AudioManger::PlayButtonSound();
    OpenInstead("UI/layer/ShopLayer");
    return;
  }
  SaveManager::Instance().AddCoin(-kRefillPrice, "buy_lives");
  SaveManager::Instance().SaveGameData();
  EventManager::TriggerEvent(events::kChangeCoin);

  auto& lives = LifeManager::Instance();
  if (Global().isGaming) {
    lives.AddLife(lives.Max_Life);
    OnCloseEvent();
  } else {
    EventManager::TriggerEvent(events::kFlyLives, lives.Max_Life);  // The home screen adds them as they arrive.
    node().Destroy();
  }
}

void MoreLives::OnShowFreeLives() {
  AudioManger::PlaySound("button");
  OpenPopup(UserManager::Instance().GetTotalHelpCount() > 0 ? "team/FreeLives" : "team/FreeLives0");
  if (Global().isGaming) {
    OnCloseEvent();
  } else {
    node().Destroy();
  }
}

}  // namespace orvane
