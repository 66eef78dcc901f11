/*
 * Runs the shop: finds bundles in the config table, wires the buttons and carries out purchases. A
 * price button calls BuyGoodsAction with its gift; the bundle, raised by an open coupon, goes to
 * PurchaseComplete, and the coupon is used up last. One class serves as popup and as home page,
 * told apart by whether there is a close button.
 */
#include "app/shop/shop_layer.h"

#include <algorithm>

#include "app/shop/purchase_complete.h"
#include "engine/storage/table.h"
#include "engine/ui/scroll_view.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/store/buy_btn_price.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

const std::vector<RewardConfig>& Bundles() { return Table<ShopConfigs>("Configs/ShopConfigs").configs; }

// Clears and saves before the event goes out, so that its listeners find the coupon already
// closed.
void SpendCoupon() {
  SavedProgress().coupon_open = false;
  SavedProgress().coupon_num = 0;
  SaveManager::Instance().SaveGameData();
  EventManager::TriggerEvent(events::kShowCouponTip);
}

}  // namespace

// Matches the gift's name against the titles in the table. An index of 0 can mean the first entry
// or a gift that was not found.
int ShopBundleIndex(GiftID gift) {
  const auto& bundles = Bundles();
  const auto found = std::ranges::find(bundles, GiftName(gift), &RewardConfig::title);
  return found == bundles.end() ? 0 : static_cast<int>(found - bundles.begin());
}

RewardConfig ShopBundle(GiftID gift) { return At(Bundles(), ShopBundleIndex(gift)); }

ShopLayer::ShopLayer(Widgets widgets) : ui_(std::move(widgets)) {
  enableUiAni = false;  // It covers the screen.
  isPointer = !is_page();
}

void ShopLayer::OnStarted() {
  if (!is_page()) ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.moreBtn->OnClick(this, &ShopLayer::ShowMore);
  for (const auto& price : ui_.scrollView->content().AllBelow<BuyBtnPrice>()) {
    price->SetBuyGoodsAction(WhileAlive([this](GiftID gift) { BuyGoodsAction(gift); }));
  }
}

// An offer that was bought may remove the shop behind it, and the shop's opener must not stay hidden then.
void ShopLayer::OnDestroyed() {
  if (preObj && !SceneIsUnloading()) preObj->Show();
}

void ShopLayer::ShowMore() {
  AudioManger::PlayButtonSound();
  ui_.moreBtn->node().Hide();
  for (const auto& row : ui_.further_rows) Utils::PopScaleSoon(row);
}

void ShopLayer::BuyGoodsAction(GiftID giftID) {
  RewardConfig bundle = ShopBundle(giftID);
  const bool with_coupon = SavedProgress().coupon_open;
  // The coupon's number is a fraction added to the coins, and the cast drops what is left over:
  // 0.25 on 1250 coins gives 1562.5, so 1562. Boosters, lives and price stay as they are.
  if (with_coupon) bundle.coin = static_cast<int>((SavedProgress().coupon_num + 1.f) * bundle.coin);
  if (is_page()) {
    PurchaseComplete::Open(bundle);
  } else {
    // This removes the shop, so the lines below must use only locals and globals, none of its
    // members.
    PurchaseComplete::Replace(*this, bundle);
  }
  UserEventSdk::Event("purchase", GiftName(giftID), Global().curLevel);
  ReportPurchase(GiftName(giftID), bundle.price);
  if (with_coupon) SpendCoupon();
}

void ShopLayer::ShowOffer(std::string_view path) {
  AudioManger::PlayButtonSound();
  auto& offer = OpenPopup<BaseUI>(path);
  // The home page stays where it is. The popup hides instead, and becomes the offer's opener so
  // that it can be shown again afterwards.
  if (is_page()) return;
  offer.preObj = node();
  node().Hide();
}

}  // namespace orvane
