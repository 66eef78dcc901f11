/*
 * Shows one booster at a time and trades coins for a pack of it. InitTool fills the widgets and
 * keeps the index, and OnBuyClick looks up the price and the reward type from that same index. A
 * purchase updates the save first and tells the listeners next, and then the popup goes; a balance
 * below the price leads to the shop instead.
 */
#include "app/boosters/booster_layer.h"

#include "app/boosters/booster_config.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

constexpr float kCoinCounterX = 145;

}  // namespace

void BoosterLayer::OnStarted() {
  ui_.m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.m_buyBtn->OnClick(this, &BoosterLayer::OnBuyClick);
  ui_.m_coinBg->OnClick(this, &BoosterLayer::OnShowShopLayer);
}

void BoosterLayer::InitTool(int index) {
  LogInfo("init tool index {}", index);
  m_curIndex = index;
  const BoosterData& booster = BoosterConfig::Entry(index);
  ui_.m_titleText->SetText(Key(booster.boosterName));
  ui_.m_detailText->SetText(Key(booster.detail));
  ui_.m_priceText->SetNumber(booster.price);
  ui_.m_iconImage->SetPicture(booster.sprite);
}

void BoosterLayer::ShowCoin() { MoveXTo(ui_.m_coinBg, kCoinCounterX, 0.3); }

void BoosterLayer::OnBuyClick() {
  AudioManger::PlayButtonSound();
  const int price = BoosterConfig::Entry(m_curIndex).price;
  // A balance equal to the price is enough: with 900 coins and a price of 900 the sale goes on and
  // leaves 0.
  if (Wallet().coin < price) {
    LogInfo("no enough coin {}", Wallet().coin);
    return OnShowShopLayer();
  }
  auto& saves = SaveManager::Instance();
  saves.AddCoin(-price, "buy_tool");
  saves.AddTool(BoosterTypeAt(m_curIndex), kBoostersPerPack);
  saves.SaveGameData();
  EventManager::TriggerEvent(events::kBuyToolAction, m_curIndex);
  EventManager::TriggerEvent(events::kChangeCoin);
  if (preObj) preObj->Show();
  node().Destroy();
}

void BoosterLayer::OnShowShopLayer() {
  if (isClosing) return;
  AudioManger::PlayButtonSound();
  OpenInstead("UI/layer/ShopLayer");
}

}  // namespace orvane
