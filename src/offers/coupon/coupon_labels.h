#pragma once

#include <string>

#include "engine/scene/built.h"
#include "engine/ui/label.h"

namespace orvane {

/// A coupon lasts for the day on which it was won and the next.
inline constexpr int kCouponDays = 2;

/// "+70%" for 0.7.
std::string CouponBonusText(float bonus);

/// Shows the open coupon and its time, and ends it when that has run out. Hidden while there is none.
class CouponPanel : public Component {
 public:
  CouponPanel(Handle<Label> bonus, Handle<Label> time) : couponText(bonus), timeText(time) {}

 private:
  void OnCreated() override;
  void OnShowCoupon();
  void Expire();

  Handle<Label> couponText;
  Handle<Label> timeText;
};

/// Shows the open coupon's bonus on an offer of coins.
class CouponCtrl : public Component {
 public:
  struct Widgets {
    /// Its parent shows only with a coupon.
    Handle<Label> couponText;
    /// Optional: the offer's coins, and beside them its struck-out coins without the bonus.
    Handle<Label> coinText;
    Handle<Node> oldCoinObj;
  };

  CouponCtrl(Widgets widgets, int coins) : ui_(std::move(widgets)), coinNum(coins) {}

  /// Shakes the label.
  void ShowAction();

 private:
  void OnCreated() override;
  void OnShowCoupon();

  Widgets ui_;
  int coinNum;
  // The coin text as it is without a coupon.
  std::string plain_amount_;
  Vec2 coin_text_place_{0, 0};
};

/// A row of 1000 x 150 for the shop's list.
void BuildCouponPanel(Node& root);
/// Puts a coupon's tag on the top left corner of an offer whose amount is `coin_text`.
void AddCouponTag(Node& offer, Label& coin_text, int coins);

}  // namespace orvane
