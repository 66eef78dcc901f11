/*
 * Offers a gift for watching an advert within twenty minutes of highRewardAdTime. The icon counts
 * that window down and opens the popup. The popup starts the advert and, when the reward is
 * earned, closes the window, grants the gift and leaves.
 */
#include "offers/decoration_fund/decoration_fund.h"

#include "engine/storage/table.h"
#include "foundation/adverts/sdk_api_tool_class.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

constexpr int kWindowSeconds = 20 * kSecondsPerMinute;
constexpr double kGrantDelay = 0.02;

}  // namespace

const RewardConfig& DecorationFund::Gift() { return At(Table<ShopConfigs>("Configs/HunderdConfigs").configs, 1); }

int DecorationFund::SecondsLeft() {
  // Falls below zero once the window is over.
  return Global().highRewardAdTime.AddSeconds(kWindowSeconds).WholeSecondsSince(Now());
}

void DecorationFund::OnCreated() {
  BaseUI::OnCreated();
  CloseWith(closeBtn);
  freeBtn->OnClick(this, &DecorationFund::OnFreeEvent);
}

void DecorationFund::OnFreeEvent() {
  AudioManger::PlaySound("button");
  const auto on_earned = [this] { After(kGrantDelay, [this] { VideoSuccess(); }); };
  SDKApiToolClass::Instance().showRewardedAds(WhileAlive(on_earned), "high_ad_reward");
}

void DecorationFund::VideoSuccess() {
  Single().high_watch_day = Now().day_of_year();
  // Moves the start back by a whole window, so SecondsLeft drops by 1200: 300 seconds left become
  // -900, and the offer is over at once.
  Global().highRewardAdTime = Global().highRewardAdTime.AddSeconds(-kWindowSeconds);
  GrantOfferBundle(Gift(), "decoration_fund");
  EventManager::TriggerEvent(events::kOnGetReward, Gift());
  LeaveForReward();
}

void DecorationIcon::OnCreated() {
  OfferButton::OnCreated();
  CountDown(DecorationFund::SecondsLeft);
}

void DecorationIcon::OnShowLayer() {
  AudioManger::PlayButtonSound();
  Spawn(DecorationFund::kPath, Global().UIRoot2);
}

}  // namespace orvane
