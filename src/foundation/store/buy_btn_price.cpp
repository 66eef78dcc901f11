/*
 * Turns a button into a point of sale for one gift. Setup ties the gift to its price tier and
 * label, OnStarted wires the click once, and OnPayEvent passes a tap either to the lock's action
 * or to the screen's purchase action.
 */
#include "foundation/store/buy_btn_price.h"

#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"

namespace orvane {

void BuyBtnPrice::OnStarted() {
  // An unlisted gift leaves the button without a click handler; the flag prevents a second one.
  if (!MyConst::IsListed(giftID) || _hasSetup) return;
  _hasSetup = true;
  Setup(giftID);
  node().Get<Button>().OnClick(this, &BuyBtnPrice::OnPayEvent);
}

void BuyBtnPrice::Setup(GiftID gift) {
  pkgID = MyConst::IAPProductDict(gift);
  giftID = gift;
  if (priceText) priceText->SetText(GiftPriceText(gift));
}

void BuyBtnPrice::SetUnLocked(bool locked, Callback action) {
  // Despite its name, isUnlock is true while the button is locked.
  isUnlock = locked;
  unLockAction = std::move(action);
}

std::string BuyBtnPrice::GetPriceString() {
  pkgID = MyConst::IAPProductDict(giftID);
  // Drops the leading "$", so "$7.99" becomes "7.99".
  return GiftPriceText(giftID).substr(1);
}

// Each action runs from a copy, since it may well give the button its next one.
void BuyBtnPrice::OnPayEvent() {
  AudioManger::PlaySoundAndHit("button");
  // The lock is tested first, so a locked button never reaches buyGoodsAction, even with an empty
  // unLockAction.
  if (isUnlock) {
    if (const Callback action = unLockAction) action();
  } else if (const auto action = buyGoodsAction) {
    action(giftID);
  }
}

Built<BuyBtnPrice> widgets::MoneyButton(NodeRef parent, std::string_view name, GiftID gift, Vec2 size) {
  const auto button = kit::TextButton(parent, name, GiftPriceText(gift)).Size(size);
  return button.node().Add<BuyBtnPrice>(gift, kit::TextOf(button));
}

}  // namespace orvane
