#pragma once

#include <string_view>

#include "engine/core/singleton.h"

namespace orvane {

/// The game's door to the platform: it starts the outside services at boot, shows adverts, vibrates and opens pages.
class SDKApiToolClass : public Singleton<SDKApiToolClass> {
 public:
  static SDKApiToolClass& getInstance() { return Instance(); }

  /// Starts the advertising, social and analytics services, in that order.
  void initAdSDK();
  void initSocialSDK();

  /// Shows nothing once adverts have been removed.
  void showInterstitial();
  /// See AdvertSDK::ShowRewardAd. Removing adverts does not stop these.
  void showRewardedAds(Callback callback, std::string_view play_entry);
  bool isRewardedAds() const { return true; }

  void Vibrate(int milliseconds);
  void toRating(std::string_view url);
  void PrivacyPolicy();

 private:
  void InitCallback();
};

}  // namespace orvane
