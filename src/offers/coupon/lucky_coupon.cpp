/*
 * Draws a bonus when the scratch card opens and makes it the saved coupon once enough of the cover
 * is rubbed away. EraseHandler reports the start and the end of the rubbing, and the use button
 * then leads to the shop. Until the end is reported, nothing is stored.
 */
#include "offers/coupon/lucky_coupon.h"

#include "app/shop/shop_layer.h"
#include "engine/core/random.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/utils.h"
#include "offers/coupon/coupon_labels.h"
#include "offers/coupon/erase_handler.h"

namespace orvane {
namespace {

constexpr int kLeastBonusTenths = 7;
constexpr int kMostBonusTenths = 15;

}  // namespace

void LuckyCoupon::OnCreated() {
  BaseUI::OnCreated();
  for (const Handle<Button>& button : {ui_.closeBtn, ui_.useBtn}) {
    button->OnClick(this, &LuckyCoupon::OnUseEvent);
    button->node().Hide();
  }
  ui_.eraseImage->eraseStartEvent = WhileAlive([this] { ui_.handObj->Hide(); });
  ui_.eraseImage->eraseFinishEvent = WhileAlive([this](int) { OnEraseFinishEvent(); });
  // Drawn in whole tenths: 7 becomes 0.7 and is shown as +70%.
  couponNum = Rng().Int(kLeastBonusTenths, kMostBonusTenths + 1) / 10.f;
  ui_.couponText->SetText(CouponBonusText(couponNum));
}

void LuckyCoupon::OnEraseFinishEvent() {
  ui_.hint->Hide();
  Utils::PopScale(ui_.useBtn);
  kit::Confetti(this);
  GameProgress& progress = SavedProgress();
  progress.coupon_open = true;
  progress.coupon_first_open = true;
  progress.coupon_day = Now();
  progress.coupon_num = couponNum;
  SaveManager::Instance().SaveGameData();
  // Comes after the fields are set, as the coupon labels read them in response.
  EventManager::TriggerEvent(events::kShowCouponTip);
}

void LuckyCoupon::OnUseEvent() {
  OnCloseEvent();
  // The shop goes under the popup's own parent, so the node must still be in the tree after
  // OnCloseEvent.
  Spawn(ShopLayer::kPath, node().parent());
}

}  // namespace orvane
