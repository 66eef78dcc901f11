/*
 * Runs the popups around buying the gold pass and ending its month. BuyPassLayer books the
 * purchase through PassManager before it announces and reports it, then gives way to the banner
 * popup. BuyPassCompleted leads on to BuyPassReward, which plays its entrance, takes one tap and
 * hands the lives over. DreamStart lists the unclaimed rewards, shows them in a chest, and books
 * them and resets the month when the chest calls back. Work that must outlast a popup goes to
 * SceneOwner or to nodes moved under UIRoot.
 */
#include "events/golden_pass/pass_popups.h"

#include "engine/input/pointer.h"
#include "engine/storage/preferences.h"
#include "events/golden_pass/pass_manager.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "foundation/events/events.h"
#include "foundation/lives/life_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/box_reward.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/team_manager.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr std::string_view kPurchaseName = "golden_pass";

struct SeasonBanner {
  int id;
  /// The preference by which the profile knows that it is owned.
  std::string_view preference;
};

SeasonBanner BannerOfSeason() {
  return Pass().pass_change_index == 1 ? SeasonBanner{5, "pass_banner_2"} : SeasonBanner{1, "pass_banner_1"};
}

void AnnouncePurchase() {
  EventManager::TriggerEvent(events::kBuyDreamPass);
  EventManager::TriggerEvent(events::kHideStarterBtn);
}

/// The item outlives its popup.
void FlyAway(Node& item, Vec2 world_target) {
  // Moved out of the popup first, since the popup's node is destroyed right after the tap and
  // would take its children along.
  item.SetParent(*Global().UIRoot);
  item.Child("glow").Hide();
  // Waits 0.5 s and shrinks for 0.5 s, so it ends together with the 1 s flight below, and the item
  // then destroys itself.
  ScaleTo(item, 0.6f, 0.5).Delay(0.5).Then([&item] { item.Destroy(); });
  MoveTo(item, world_target, 1, Space::kWorld).With(Ease::kInBack);
}

}  // namespace

void BuyPassLayer::OnStarted() {
  ui_.m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.m_payBtn->SetBuyGoodsAction(WhileAlive([this](GiftID) { BuyGoods(); }));
  ui_.bannerObjCtrl->SetBanner(BannerOfSeason().id);
}

void BuyPassLayer::BuyGoods() {
  // Read once, ahead of the grant, so the preference and the popup name the same banner even if
  // the grant changes the record.
  const SeasonBanner banner = BannerOfSeason();
  PassManager::Instance().GrantGoldPass();
  Preferences::SetInt(banner.preference, 1);
  AnnouncePurchase();

  UserEventSdk::Event("purchase", kPurchaseName, Global().curLevel);
  ReportPurchase(kPurchaseName, GiftPrice(kGift));
  TeamManager::Instance().UpdateGoldenPass(true);
  if (UserManager::Instance().GetUserInfo().teamId != 0) TeamManager::Instance().CreateOrderInfo("dream_pass");

  if (preObj) preObj->Destroy();
  node().Destroy();
  BannerReward::Open(banner.id);
}

void BuyPassCompleted::OnStarted() {
  m_closeBtn->OnClick(this, &BuyPassCompleted::OnOkEvent);
  m_okBtn->OnClick(this, &BuyPassCompleted::OnOkEvent);
}

void BuyPassCompleted::OnOkEvent() {
  node().Destroy();
  OpenPopup(BuyPassReward::kPath);
}

void BuyPassReward::OnStarted() {
  Touches(this).on_click.Add(this, [this](const Pointer&) { OnPointerClick(); });
  ShowUi();
}

// The parts come in at 0.2 s (pass), 0.3 s (active), 0.4 to 0.6 s (items), 0.8 to 1.2 s (texts)
// and 1.5 s (tap hint). Taps count from 1.6 s on; earlier ones are dropped.
Task BuyPassReward::ShowUi() {
  co_await Seconds(0.2);
  Utils::PopScale(ui_.passObj);
  co_await Seconds(0.1);
  Utils::PopScale(ui_.activeObj);
  for (const Handle<Node>& item : ui_.items) {
    co_await Seconds(0.1);
    Utils::PopScale(item);
  }
  for (const Handle<Node>& text : ui_.showTexts) {
    co_await Seconds(0.2);
    Utils::PopScale(text);
  }
  co_await Seconds(0.3);
  Utils::PopScale(ui_.tapObj);
  co_await Seconds(0.1);
  takes_tap_ = true;
}

void BuyPassReward::OnPointerClick() {
  // Reading the flag also clears it, so a second tap cannot add the lives again.
  if (!std::exchange(takes_tap_, false)) return;
  FlyAway(*ui_.items[1], Global().BottomPos1);
  FlyAway(*ui_.items[0], Global().lifePos);
  // Owned by the scene, because the popup goes at once. The 1 s matches the flight in FlyAway, so
  // the lives rise as their item lands, and the announcement follows 0.1 s later.
  SceneOwner().After(1, [] {
    LifeManager::Instance().Max_Life = LifeManager::kGoldPassMaxLives;
    LifeManager::Instance().AddLife(LifeManager::kGoldPassMaxLives);
  });
  SceneOwner().After(1.1, AnnouncePurchase);
  node().Destroy();
}

void DreamStart::OnStarted() {
  m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  m_okBtn->OnClick(this, &DreamStart::OnOkFinshEvent);
}

void DreamStart::OnOkFinshEvent() {
  rewardSteps = PassManager::Instance().InitRewardData();
  if (rewardSteps.empty()) return OnClaimBack();
  node().Hide();
  auto& chest = OpenPopup<BoxReward>(BoxReward::kPath);
  chest.SetRewardNoBox(WhileAlive([this](bool) { OnClaimBack(); }), {.list = rewardSteps});
  chest.SetDetailText();
  AudioManger::PlaySound("coin_appear");
}

// Also reached directly when nothing was unclaimed. The rewards were listed before the reset,
// which clears the progress that they are worked out from.
void DreamStart::OnClaimBack() {
  node().Destroy();
  if (!rewardSteps.empty()) SaveManager::Instance().SaveRewardData(rewardSteps, PassManager::kRewardSource);
  PassManager::Instance().ResetDreamData();
  PassManager::Instance().OnClaimBack();
}

}  // namespace orvane
