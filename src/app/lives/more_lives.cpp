/*
 * Offers three ways to new lives: coins, a paid pack, or lives from the team. Global().isGaming
 * decides how they arrive: in a level they go straight to LifeManager, at home they are left to an
 * animation that brings them in. It also decides in Leave whether the popup that opened this one
 * comes back.
 */
#include "app/lives/more_lives.h"

#include "app/lives/full_lives.h"
#include "app/shop/purchase_complete.h"
#include "app/shop/shop_layer.h"
#include "engine/core/log.h"
#include "foundation/analytics/user_event_sdk.h"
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
  // The callback uses this popup, so WhileAlive ties it to the popup's life.
  ui_.m_payBtn->SetBuyGoodsAction(WhileAlive([this](GiftID gift) { BuyGoods(gift); }));
  ui_.m_freeBtnTeam->OnClick(this, &MoreLives::OnShowFreeLives);
}

void MoreLives::OnBuyLives() {
  auto& lives = LifeManager::Instance();
  // Tested before the price, so a player with full lives is never charged or sent to the shop.
  // After it, 900 coins are enough and 899 open the shop.
  if (lives.IsFullLife()) {
    AudioManger::PlayButtonSound();
    OpenInstead(FullLives::kPath);
    return;
  }
  if (Wallet().coin < kRefillPrice) {
    LogInfo("no enough coin {}", Wallet().coin);
    AudioManger::PlayButtonSound();
    OpenInstead(ShopLayer::kPath);
    return;
  }
  SaveManager::Instance().AddCoin(-kRefillPrice, "buy_lives");
  SaveManager::Instance().SaveGameData();
  EventManager::TriggerEvent(events::kChangeCoin);

  if (Global().isGaming) {
    lives.AddLife(lives.Max_Life);
  } else {
    EventManager::TriggerEvent(events::kFlyLives, lives.Max_Life);  // The home screen adds them as they arrive.
  }
  Leave();
}

void MoreLives::BuyGoods(GiftID gift) {
  LogInfo("success product id : {}", GiftName(gift));
  LogInfo("index {}", ShopBundleIndex(gift));
  const RewardConfig pack = ShopBundle(gift);
  if (Global().isGaming) {
    // The purchase popup takes this one's place, so Leave is not called in this branch.
    PurchaseComplete::Replace(*this, pack);
    LifeManager::Instance().AddLife(LifeManager::Instance().Max_Life);
  } else {
    PurchaseComplete::Open(pack);  // Its fly-in brings the lives.
    Leave();
  }
  // Needs only the gift and no member, so it can come after Leave has destroyed the node.
  ReportPurchase(GiftName(gift), GiftPrice(gift));
}

void MoreLives::PayFail(GiftID gift) {
  LogInfo("PayFail product id : {}", GiftName(gift));
  OpenPopup(kPurchaseCancelledPath);
}

void MoreLives::OnShowFreeLives() {
  AudioManger::PlaySound("button");
  OpenPopup(UserManager::Instance().GetTotalHelpCount() > 0 ? "team/FreeLives" : "team/FreeLives0");
  Leave();
}

void MoreLives::Leave() {
  if (Global().isGaming) return OnCloseEvent();
  // The opener goes first, while this component can still be relied on to hold preObj.
  if (preObj) preObj->Destroy();  // Left hidden, it would hold up every popup that is listed after it.
  node().Destroy();
}

}  // namespace orvane
