/*
 * Books and saves the pack in InitTool, before the player taps anything. Both buttons lead to
 * OnCloseEvent2, which closes the popup and announces the pack to the listeners.
 */
#include "app/boosters/unlock_booster.h"

#include "app/boosters/booster_config.h"
#include "foundation/events/events.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/save/save_manager.h"

namespace orvane {

void UnlockBooster::OnStarted() {
  ui_.m_closeBtn->OnClick(this, &UnlockBooster::OnCloseEvent2);
  ui_.m_okBtn->OnClick(this, &UnlockBooster::OnCloseEvent2);
}

void UnlockBooster::InitTool(int index) {
  m_index = index;
  // Index 3 becomes booster 6, the last of the seven.
  SaveManager::Instance().AddTool(BoosterTypeAt(kPreLevelBoosters + index), kBoostersPerPack);
  SaveManager::Instance().SaveGameData();

  const BoosterData& booster = BoosterConfig::Entry(kPreLevelBoosters + index);
  ui_.m_titleText->SetText(Key(booster.boosterName));
  ui_.m_iconImage->SetPicture(booster.sprite);
  ui_.m_detailText->SetText(Key(booster.detail));
}

void UnlockBooster::OnCloseEvent2() {
  OnCloseEvent();
  RewardConfig flown;
  // Three entries of one booster each, in place of one entry of three.
  flown.list.assign(kBoostersPerPack, {BoosterTypeAt(kPreLevelBoosters + m_index), 1});
  node().Get<UIInterface>().isReward = true;
  EventManager::TriggerEvent(events::kOnGetReward, flown);
}

}  // namespace orvane
