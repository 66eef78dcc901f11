#pragma once

#include <string_view>

#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/store/buy_btn_price.h"

namespace orvane {

class Button;

/// Grants all of a bundle and has the main save written in this step, and so together with any other file that
/// records the claim.
void GrantOfferBundle(const RewardConfig& bundle, std::string_view reason);

/// Tells the player that a purchase did not go through.
BaseUI& ShowPurchaseFailed();

/// What the offers' popups have in common: closing, selling, and handing over to the popup that shows a purchase.
class OfferPopup : public BaseUI {
 public:
  /// For the store's failure notice: the offer hides behind the message, and comes back after it.
  void PayFail();

 protected:
  void CloseWith(const Handle<Button>& button);
  /// Runs `action` when the button has sold its gift.
  void OnSold(const Handle<BuyBtnPrice>& button, Callback action);
  /// Grants the bundle through the purchase-success popup, which takes this one's place, and reports the purchase.
  void CompletePurchase(const RewardConfig& bundle, std::string_view report_name, float dollars);
  /// Ends the popup and leaves it to the reward's fly-in to call up the next one.
  void LeaveForReward();
};

}  // namespace orvane
