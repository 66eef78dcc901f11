#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace orvane {

/// The advertising service's unit identifiers, from the settings.
struct SDKApiConfig {
  static std::string AndroidRewardedAdID();
  static std::string AndroidInterstitialID();
};

/// Drives the advertising service: consent, start-up, preloading and showing. The service calls back on a thread of
/// its own; everything is handed to the main thread before it touches the game.
class AdvertSDK : public Singleton<AdvertSDK> {
 public:
  void Init();
  void InitConfig();
  void LoadIntersAd();
  void LoadRewardAd();

  void ShowIntersAd();
  /// `callback`, which may be empty, runs once the viewer has earned the reward. It never runs when no advert is
  /// ready or the viewer closes it early. `play_entry` names the place that asked, for the analytics.
  void ShowRewardAd(Callback callback, std::string_view play_entry);

 private:
  void OnServiceStarted(bool started);
  void OnRewardEarned(int ticket);

  /// Callers' callbacks hold handles, which must stay on the main thread, so only a ticket goes to the service.
  std::map<int, Callback> promised_rewards_;
  int last_ticket_ = 0;
};

}  // namespace orvane
