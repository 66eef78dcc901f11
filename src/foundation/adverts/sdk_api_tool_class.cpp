/*
 * Passes the game's requests on to the advert, social, analytics and device layers. It keeps no
 * state of its own; its one decision about adverts is to hold back interstitials once they have
 * been removed.
 */
#include "foundation/adverts/sdk_api_tool_class.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/settings.h"
#include "foundation/adverts/advert_sdk.h"
#include "foundation/analytics/insight_sdk.h"
#include "foundation/save/save_manager.h"
#include "services/services.h"
#include "services/social_service.h"

namespace orvane {

void SDKApiToolClass::initAdSDK() {
  AdvertSDK::Instance().Init();
  initSocialSDK();
  InsightSdk::Instance().initInsight();
}

void SDKApiToolClass::initSocialSDK() {
  SocialService& social = Services::Social();
  // A service that is already running only needs its activation logged. Otherwise InitCallback
  // logs it after the start, so either way a call logs it once at most.
  if (social.started()) return social.LogActivation();
  social.Start(WhileAlive([this] { InitCallback(); }));
}

void SDKApiToolClass::InitCallback() {
  // The callback carries no result, so the service itself is asked whether the start succeeded.
  if (!Services::Social().started()) return LogWarning("The social service failed to start.");
  Services::Social().LogActivation();
}

void SDKApiToolClass::showInterstitial() {
  if (!Wallet().removeAds) AdvertSDK::Instance().ShowIntersAd();
}

void SDKApiToolClass::showRewardedAds(Callback callback, std::string_view play_entry) {
  AdvertSDK::Instance().ShowRewardAd(std::move(callback), play_entry);
}

void SDKApiToolClass::Vibrate(int milliseconds) { Device::Instance().Vibrate(milliseconds); }

void SDKApiToolClass::toRating(std::string_view url) { Device::Instance().OpenUrl(url); }

void SDKApiToolClass::PrivacyPolicy() { toRating(Settings::Get("privacy_url")); }

}  // namespace orvane
