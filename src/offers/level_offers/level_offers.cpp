/*
 * Runs two offers tied to a level: one shown before a hard level, and one shown after a failed
 * try. Both fill their cards with a bundle and hand OnSold the step that follows a purchase. The
 * second-chance popup reports back to its opener through the callbacks given to Init: one path for
 * a purchase, the other for closing.
 */
#include "offers/level_offers/level_offers.h"

#include <algorithm>

#include "board/model/map_manager.h"
#include "board/model/target_icon.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

using enum RewardType;

std::vector<RewardStep> HalfAnHourOfBoosters() { return {{Rocket, -30}, {TNT, -30}, {Lightball, -30}}; }

}  // namespace

void HardLevelOffer::OnCreated() {
  BaseUI::OnCreated();
  m_closeBtn->OnClick(this, &HardLevelOffer::OnCloseEvent2);
  const RewardConfig pack{.list = HalfAnHourOfBoosters(), .coin = 1000, .price = 1.99f};
  card_.contents->Set(pack);
  // The bundle is captured by value, since the purchase comes after OnCreated has returned.
  OnSold(card_.price, [this, pack] { CompletePurchase(pack, "hard_level_offer", pack.price); });
}

void HardLevelOffer::OnCloseEvent2() {
  OnCloseEvent();
  OpenPopup("UI/layer/StartLayer");
}

void SecondChanceCtrl::Init(Callback on_bought, Callback on_closed) {
  callBack = std::move(on_bought);
  closeCallBack = std::move(on_closed);
}

void SecondChanceCtrl::OnCreated() {
  BaseUI::OnCreated();
  isPointer = false;  // The opener waits for one of its two callbacks.
  ui_.closeBtn->OnClick(this, &SecondChanceCtrl::OnCloseEvent2);
  Offer(ui_.small, {.list = HalfAnHourOfBoosters(), .coin = 2000, .price = 1.99f});
  Offer(ui_.large,
        {.list = {{Hammer, 2}, {Cannon, 2}, {Glove, 2}, {Dice, 2}}, .isRemoveAd = true, .coin = 8000, .price = 9.99f});
}

void SecondChanceCtrl::Offer(const PackCard& card, const RewardConfig& pack) {
  card.contents->Set(pack);
  OnSold(card.price, [this, pack, gift = card.price->giftID] { BuyGoods(pack, gift); });
}

// Called from OnStarted and not from OnCreated, because the opener adds the done flags only after
// the popup has been created.
void SecondChanceCtrl::InitTarget() {
  const auto level = MapManager::Instance().GetMapData(Global().curLevel);
  if (!level) return;
  // Targets beyond the number of slots are left out, and spare slots stay hidden. A target without
  // a done flag counts as missed: with three targets and two flags, the third shows no tick.
  for (size_t i = 0; i < std::min(level->targets.size(), ui_.m_targetBox.size()); ++i) {
    Image& slot = *ui_.m_targetBox[i];
    slot.SetPicture(TargetIconPath(level->targets[i].type, *level));
    slot.node().Show();
    slot.node().Child("tick").SetActive(i < m_targetDone.size() && m_targetDone[i]);
  }
}

void SecondChanceCtrl::BuyGoods(const RewardConfig& pack, GiftID gift) {
  // The grant precedes callBack, so an opener that resumes the level does so after the bundle has
  // been given.
  GrantOfferBundle(pack, "second_pack");
  if (pack.isRemoveAd) {
    // Cleared before the event, so that its listeners read the new value.
    Wallet().isShowBanner = false;
    EventManager::TriggerEvent(events::kShowBanner);
  }
  node().Destroy();
  EventManager::TriggerEvent(events::kChangeCoin);
  if (callBack) callBack();
  ReportPurchase(GiftName(gift), pack.price);
}

void SecondChanceCtrl::OnCloseEvent2() {
  if (closeCallBack) closeCallBack();
  node().Destroy();
}

}  // namespace orvane
