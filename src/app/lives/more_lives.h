#pragma once

#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"
#include "foundation/store/buy_btn_price.h"

namespace orvane {

/// The out-of-lives popup: a refill for coins, a pack for money, and the way to the lives that teammates have sent.
class MoreLives : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/MoreLives";
  static constexpr int kRefillPrice = 900;
  static constexpr GiftID kPack = GiftID::addmovespack099;

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<Button> m_buyBtn;
    Handle<BuyBtnPrice> m_payBtn;
    Handle<Button> m_freeBtnTeam;
  };

  explicit MoreLives(Widgets widgets) : ui_(std::move(widgets)) {}

  /// For a store that reports a failed purchase.
  void PayFail(GiftID gift);

 private:
  void OnStarted() override;
  void OnBuyLives();
  void BuyGoods(GiftID gift);
  void OnShowFreeLives();
  /// In a level, back to the opener; at home, to the bare home screen.
  void Leave();

  Widgets ui_;
};

void BuildMoreLives(Node& root);

}  // namespace orvane
