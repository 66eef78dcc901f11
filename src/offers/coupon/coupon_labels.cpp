/*
 * Shows the saved coupon: CouponPanel with its time left, CouponCtrl as a higher amount on an
 * offer of coins. Both read the saved progress when created and again on kShowCouponTip, so code
 * that changes the coupon must store it first and then trigger the event. CouponPanel also ends
 * the coupon.
 */
#include "offers/coupon/coupon_labels.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/widgets/countdown.h"

namespace orvane {

std::string CouponBonusText(float bonus) { return fmt::format("+{}%", std::lround(bonus * 100)); }

void CouponPanel::OnCreated() {
  EventManager::AddEventListener(events::kShowCouponTip, this, &CouponPanel::OnShowCoupon);
  OnShowCoupon();
}

// A coupon won on a Monday, at whatever hour, runs until Wednesday at 00:00, as the days count
// from the date.
void CouponPanel::OnShowCoupon() {
  const GameProgress& progress = SavedProgress();
  node().SetActive(progress.coupon_open);
  if (!progress.coupon_open) return Countdown::Stop(timeText);
  couponText->SetText(CouponBonusText(progress.coupon_num));
  // The label that hides with the coupon's end is gone from the first frame; the coupon itself ends a step later.
  Countdown::Until(this, timeText, progress.coupon_day.date().AddDays(kCouponDays), [this] { Expire(); },
                   FormatEventCountdown, {.text = Key("event_time_up"), .hide = node()});
}

void CouponPanel::Expire() {
  timeText->SetText(Key("event_time_up"));
  SavedProgress().coupon_open = false;
  SavedProgress().coupon_num = 0;
  SaveManager::Instance().SaveGameData();
  // This also reaches the panel's own OnShowCoupon, which then hides it and stops the countdown.
  EventManager::TriggerEvent(events::kShowCouponTip);
}

void CouponCtrl::OnCreated() {
  if (ui_.coinText) {
    // Text and place are kept before the first OnShowCoupon, which may write over both.
    plain_amount_ = ui_.coinText->text();
    coin_text_place_ = ui_.coinText->node().position();
  }
  EventManager::AddEventListener(events::kShowCouponTip, this, &CouponCtrl::OnShowCoupon);
  OnShowCoupon();
}

void CouponCtrl::OnShowCoupon() {
  constexpr Vec2 kRoomForOldAmount{0, 10};
  const bool open = SavedProgress().coupon_open;
  const float bonus = SavedProgress().coupon_num;
  ui_.couponText->node().parent().SetActive(open);
  ui_.couponText->SetText(CouponBonusText(bonus));
  if (ui_.oldCoinObj) ui_.oldCoinObj->SetActive(open);
  if (!ui_.coinText) return;
  // 1000 coins with a bonus of 0.5 show as 1500; a fraction of a coin is cut off.
  ui_.coinText->SetText(open ? std::to_string(static_cast<int>((1 + bonus) * coinNum)) : plain_amount_);
  // Worked out from the stored place, so repeated events do not push the text lower each time.
  ui_.coinText->node().SetPosition(open ? coin_text_place_ - kRoomForOldAmount : coin_text_place_);
}

void CouponCtrl::ShowAction() { PunchRotation(ui_.couponText->node().parent(), 20, 1, 4); }

}  // namespace orvane
