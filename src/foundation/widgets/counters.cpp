/*
 * Keeps two labels of the top bar in step with the wallet. Each first shows the wallet less the
 * amount still pending in Global, then reads the wallet anew on its change event: coins roll up to
 * the total, potions jump to it.
 */
#include "foundation/widgets/counters.h"

#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {

void CoinBar::OnStarted() {
  if (m_isAdapter) node().SetScale(WideScreenFitScale());
  curCoin = Wallet().coin - Global().coinNum;
  m_coinText->SetNumber(curCoin);
  EventManager::AddEventListener(events::kChangeCoin, this, &CoinBar::OnCoinsChanged);
  EventManager::AddEventListener(events::kShowCouponTip, this, [this] {
    if (couponObj) couponObj->SetActive(SavedProgress().coupon_open);
  });
}

void CoinBar::OnCoinsChanged() {
  roll_.Stop();  // It might outlast the new roll, and leave its own total on the label.
  // Going from 100 to 150 coins, this stores 150 and rolls from 100. A hidden label just gets the
  // total.
  const int shown_before = std::exchange(curCoin, Wallet().coin);
  m_coinText->SetNumber(curCoin);
  if (m_coinText->node().shown() && m_coinText->enabled()) {
    roll_ = Utils::RollNumber(m_coinText, "{0}", shown_before, curCoin);
  }
}

void PotionBarCtrl::OnStarted() {
  potionText->SetNumber(Wallet().potion - Global().potionNum);
  EventManager::AddEventListener(events::kChangePotion, this, [this] { potionText->SetNumber(Wallet().potion); });
}

}  // namespace orvane
