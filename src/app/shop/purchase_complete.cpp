/*
 * Hands out a bought bundle and shows it in a popup. Open grants the goods at once through
 * SetReward, so they do not depend on the player pressing a button. Continuing only closes the
 * popup and tells the listeners.
 */
#include "app/shop/purchase_complete.h"

#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/save/save_manager.h"

namespace orvane {

// The bundle's own coins and its Coin steps add up: 100 and a step of 50 give 150. One save at the
// end covers everything.
void GrantBundle(const RewardConfig& bundle, std::string_view reason) {
  SaveManager& save = SaveManager::Instance();
  if (bundle.coin > 0) save.AddCoin(bundle.coin, reason);
  for (const RewardStep& step : bundle.list) {
    if (step.type == RewardType::Coin) {
      save.AddCoin(step.num, reason);
    } else if (step.num <= 0) {
      // For a tool, a count of 0 or less marks a timed, unlimited grant instead of a number of
      // pieces.
      save.SetToolUnlimit(step.type, step.UnlimitedSeconds());
    } else {
      save.AddTool(step.type, step.num);
    }
  }
  if (bundle.unlimitLife > 0) LifeManager::Instance().SetUnlimit(bundle.unlimitLife * kSecondsPerMinute);
  if (bundle.isRemoveAd) Wallet().removeAds = true;
  save.SaveGameData();
}

PurchaseComplete& PurchaseComplete::Open(const RewardConfig& bundle) {
  auto& popup = OpenPopup<PurchaseComplete>(kPath);
  popup.SetReward(bundle);
  return popup;
}

PurchaseComplete& PurchaseComplete::Replace(BaseUI& seller, const RewardConfig& bundle) {
  PurchaseComplete& popup = Open(bundle);
  // The seller's preObj moves to the new popup, which then closes in its place.
  popup.preObj = std::exchange(seller.preObj, {});
  if (const auto layer = seller.node().TryGet<UIInterface>()) layer->SetIsReward(true);
  seller.node().Destroy();
  return popup;
}

void PurchaseComplete::OnStarted() {
  ui_.continueBtn->OnClick(this, &PurchaseComplete::OnContinueEvent);
  ui_.closeBtn->OnClick(this, &PurchaseComplete::OnContinueEvent);
  kit::Confetti(this, {0, 400});
}

void PurchaseComplete::SetReward(const RewardConfig& config) {
  reward_ = config;
  // Grants on each call, so call SetReward once per purchase.
  GrantBundle(config, "purchase");
  ui_.goods->Set(config);
  ui_.parcel->SetActive(ui_.goods->items().empty());
}

void PurchaseComplete::OnContinueEvent() {
  // Both buttons lead here; the flag lets only the first press through, so the callback and events
  // run once.
  if (std::exchange(continued_, true)) return;
  if (continue_action_) continue_action_();
  // kOnGetReward goes out only without a preObj; the two events at the end follow either way.
  if (preObj) {
    BaseUI::OnCloseEvent();
  } else {
    AudioManger::PlayButtonSound();
    node().Destroy();
    if (reward_) EventManager::TriggerEvent(events::kOnGetReward, *reward_);
  }
  EventManager::TriggerEvent(events::kChangeCoin);
  EventManager::TriggerEvent(events::kBuyGoodSuccess);
}

}  // namespace orvane
