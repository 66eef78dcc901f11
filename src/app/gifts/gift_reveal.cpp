/*
 * Shows a won bundle item by item and then lets the player claim it. HunderdLevel and WelcomeGift
 * pick the bundle and the timings and start Present, which grants the bundle first and then only
 * plays the reveal. Close announces the bundle kept in `config` and destroys the popup.
 */
#include "app/gifts/gift_reveal.h"

#include "app/shop/purchase_complete.h"
#include "engine/core/random.h"
#include "engine/storage/table.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/events/events.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {

void GiftReveal::OnCreated() {
  BaseUI::OnCreated();
  node().Child("bg00").SetScale(scale);
  // Stays at nothing until Present pops it up at the end.
  ui_.claimBtn->node().SetScale(0);
}

// The gift is taken by value, because the coroutine still reads it after the caller has returned.
// `reason` is a view, so it may only be used before the first wait.
Task GiftReveal::Present(RewardConfig gift, int coins, std::string_view reason, Staging staging) {
  config = gift;
  gift.coin = coins;
  GrantBundle(gift, reason);

  // Every slot takes its place first, so that the rows do not shift as they fill.
  const int count = static_cast<int>(gift.list.size());
  // Items take slots 0 to count - 1, and coins, if there are any, take slot count.
  for (int index = 0; index < count + (config.coin > 0); ++index) slot(index).Show();
  if (gift.unlimitLife > 0) slot(staging.lives_slot).Show();

  co_await Seconds(staging.first_wait);
  for (int index = 0; index < count; ++index) {
    RevealItem(index, gift.list[index], index * staging.item_delay, staging.item_scale);
  }
  // RevealItem returns at once and only schedules, so the wait for the row is made here: 3 items
  // at 0.1 seconds take 0.3.
  co_await Seconds(count * staging.item_delay);
  if (config.coin > 0) {
    RevealItem(count, {RewardType::Coin, coins}, staging.item_delay, staging.item_scale);
    co_await Seconds(staging.item_delay);
  }
  if (gift.unlimitLife > 0) {
    RevealItem(staging.lives_slot, {RewardType::limitLife, -gift.unlimitLife}, staging.item_delay, staging.item_scale);
    co_await Seconds(staging.lives_wait);
  }
  ui_.claimBtn->OnClick(this, &GiftReveal::Close);
  Utils::PopScale(ui_.claimBtn, 0.2);
  co_await Seconds(0.8);
  // The background starts to answer taps 0.8 seconds after the button does.
  ui_.bgBtn->OnClick(this, &GiftReveal::Close);
}

void GiftReveal::RevealItem(int index, const RewardStep& item, double delay, float item_scale) {
  constexpr float kRaisedBy = 50;
  auto& view = Spawn<RewardItem>(RewardItem::kPath, slot(index));
  view.InitStep(item);
  view.node().SetY(kRaisedBy);
  Utils::PopScale(view, delay, item_scale);
  // The same delay as the pop, so the sound and the sparkle go with it.
  After(delay, [this, index] {
    AudioManger::PlaySound("dream3");
    Node& sparkle = Spawn("vorn_effect/ComposeEff_6", slot(index));
    sparkle.SetY(kRaisedBy);
    sparkle.DestroyAfter(1);
  });
}

void GiftReveal::Close() {
  AudioManger::PlayButtonSound();
  node().Get<UIInterface>().SetIsReward(true);
  EventManager::TriggerEvent(events::kOnGetReward, config);
  node().Destroy();
}

void HunderdLevel::OnStarted() {
  Node& panel = node().Child("bg00");
  const int levels_won = Wallet().curLevel - 1;
  panel.Child("flag/Text").Get<Label>().SetNumber(levels_won);
  panel.Child("dec").Get<Label>().SetText(Tr("gift_milestone_detail", levels_won));
  Utils::PopScale(panel.Child("title"));
  Utils::PopScale(panel.Child("flag"), 0.1);
  Utils::PopScale(panel.Child("dec"), 0.2);
  AudioManger::PlaySound("goal_complete");
  DoFireWork();

  const RewardConfig& gift = At(Table<ShopConfigs>("Configs/HunderdConfigs").configs, 0);
  // With 3 items, the coins are in slot 3 and the lives in slot 4.
  const int after_coins = static_cast<int>(gift.list.size()) + 1;
  Present(gift, RemoteConfigData::Instance().hundred_level_coin, "hunderd_level",
          {.first_wait = 0.5, .item_delay = 0.1, .item_scale = 0.8f, .lives_slot = after_coins, .lives_wait = 0.2});
}

Task HunderdLevel::DoFireWork() {
  constexpr int kFireworks = 4;
  co_await Seconds(0.1);
  for (int fired = 0; fired < kFireworks; ++fired) {
    Node& firework = Spawn("game_prefabs/FireWork", this);
    firework.SetPosition({CosmeticRng().Int(-200, 200), CosmeticRng().Int(100, 400)});
    firework.DestroyAfter(2);
    co_await Seconds(0.2);
  }
}

void WelcomeGift::OnStarted() {
  const int band = Global().WelcomeType;
  // -1 means no gift, and must not reach the table below as an index.
  if (band < 0) return node().Destroy();
  QuilloSdk::Instance().SetWelcomeGiftEvent(band);
  const RewardConfig& gift = At(Table<ShopConfigs>("Configs/WelcomeConfigs").configs, band);
  if (band == 0) slot(static_cast<int>(gift.list.size())).Show();
  Present(gift, gift.coin, "welcome",
          {.first_wait = 0.2, .item_delay = 0.15, .item_scale = 0.75f, .lives_slot = kSlots - 1, .lives_wait = 0.3});
}

}  // namespace orvane
