/*
 * Carries an offer from a sale to its reward. A sale goes from the price button through OnSold to
 * the subclass's action, which may end in CompletePurchase; a gift that is claimed later is paid
 * by GrantOfferBundle and ends in LeaveForReward. Both endings give up the popup, so code after
 * them must not rely on its members.
 */
#include "offers/shared/offer_popup.h"

#include "app/shop/purchase_complete.h"
#include "engine/ui/button.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {

void GrantOfferBundle(const RewardConfig& bundle, std::string_view reason) {
  // Unlike a shop bundle's, an offer's list may hold unlimited lives.
  GrantBundle({.isRemoveAd = bundle.isRemoveAd, .coin = bundle.coin, .unlimitLife = bundle.unlimitLife}, reason);
  SaveManager::Instance().SaveRewardData(bundle.list, reason);
  SaveManager::Instance().file().Save();
}

BaseUI& ShowPurchaseFailed() { return Spawn<BaseUI>(kPurchaseCancelledPath, Global().UIRoot2); }

void OfferPopup::PayFail() {
  ShowPurchaseFailed().preObj = node();
  node().Hide();
}

void OfferPopup::CloseWith(const Handle<Button>& button) { button->OnClick(this, &BaseUI::OnCloseEvent); }

void OfferPopup::OnSold(const Handle<BuyBtnPrice>& button, Callback action) {
  // The actions hold a bare pointer to their popup, hence WhileAlive. The sold gift's id is
  // dropped because they do not need it.
  button->SetBuyGoodsAction(WhileAlive([action = std::move(action)](GiftID) { action(); }));
}

void OfferPopup::CompletePurchase(const RewardConfig& bundle, std::string_view report_name, float dollars) {
  PurchaseComplete::Replace(*this, bundle);
  SaveManager::Instance().file().Save();
  ReportPurchase(report_name, dollars);
}

void OfferPopup::LeaveForReward() {
  if (const auto layer = node().TryGet<UIInterface>()) layer->SetIsReward(true);
  node().Destroy();
}

}  // namespace orvane
