#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/built.h"
#include "engine/ui/label.h"
#include "foundation/store/gift_catalogue.h"

namespace orvane {

/// Makes its node's Button sell a gift: it shows the price, and a tap hands the gift to the screen, which grants it.
///
///     ui_.buyBtn->SetBuyGoodsAction(WhileAlive([this](GiftID gift) { Grant(gift); }));
class BuyBtnPrice : public Component {
 public:
  explicit BuyBtnPrice(GiftID gift, Handle<Label> price = {}) : giftID(gift), priceText(price) {}

  /// Sells another gift from now on.
  void Setup(GiftID gift);
  void SetBuyGoodsAction(std::function<void(GiftID)> action) { buyGoodsAction = std::move(action); }
  /// While `locked`, a tap runs `action` and buys nothing.
  void SetUnLocked(bool locked, Callback action);
  /// "7.99", without the currency sign.
  std::string GetPriceString();
  void OnPayEvent();

  GiftID giftID;
  /// Optional.
  Handle<Label> priceText;
  PkgID pkgID = PkgID::pack099;
  std::function<void(GiftID)> buyGoodsAction;
  Callback unLockAction;
  bool isUnlock = false;
  /// The button was set up, and its click wired, when it started.
  bool _hasSetup = false;

 private:
  void OnStarted() override;
};

namespace widgets {

/// A green button that shows a gift's price.
Built<BuyBtnPrice> MoneyButton(NodeRef parent, std::string_view name, GiftID gift, Vec2 size = {440, 150});

}  // namespace widgets
}  // namespace orvane
