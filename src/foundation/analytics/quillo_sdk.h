#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace orvane {

class NativeBridge;
struct CurrencyData;
struct InstallAttribution;
struct QuilloEventData;
struct QuilloRecordUserData;
struct QuilloUserData;

/// The game's own analytics: events and user properties, handed as JSON to the native bridge. It also keeps the day
/// and login counters that they carry. Payloads leave out zeros, so a flag is 1 for yes and -1 for no.
class QuilloSdk : public Singleton<QuilloSdk> {
 public:
  struct SocialMetaData;

  /// What the back end does with the user properties it is sent.
  enum class UserOperation { kSetOnce, kUpdate, kAdd };

  /// Until this is called nothing is sent.
  void InitSDK();
  void InitQuilloConfig();
  int GetConfigVaule(std::string_view key);

  // The app and its levels.

  void SetFristLoginGameEvent();
  void SetEndGameEvent();
  void SetLevelStartEvent();
  /// `result` is "level_win", "level_lose" or "level_quit". Clears Global's `fuhuo_step` and `left_step`.
  void SetLevelEndEvent(std::string_view result);
  void UseBoostsEvent(std::string_view boost_name);
  /// Counts today as a login day if it is a new one, and with `is_add` one more login. Gives the login days when
  /// `is_frist`, and the logins otherwise.
  int GetMaxDay(bool is_frist, bool is_add);

  // Money and rewards.

  /// `price` is in US dollars, and counts towards the payer tier. See also ReportPurchase.
  void SetPurchasingEvent(std::string_view IAP_entry, float price);
  void SetPurchase();
  void SetRemoveAds();
  /// `change_type` is "Get" or "Use"; `count` is negative for a spend.
  void SetCurrencyEvent(std::string_view change_type, std::optional<std::string_view> reason, int count);
  /// `area_item` is the room's index, "_" and the step's name.
  void SetAreaItemEvent(std::string_view area_item);
  void SetWelcomeGiftEvent(int welcometype);
  void SetDailyClaimEvent(int type);

  // The merge board.

  void SetMergeAuto();
  void SetMergeDrag();
  void SetMergeCompleteTask();
  void UserTatalMergeBox();

  // Adverts.

  void SetClickRewardADSEvent(int is_ads_play, std::string_view reward_ads_entry);
  void SetFristShowRewardADS();
  void SetCloseRewardADS(int is_get_reward);
  void SetInterstitialEvent(int is_ads_play);
  void SetBannerEvent(int is_ads_play);
  void SetAdEcpmData(float ecpm, std::string_view adType, std::string_view qudao, std::string_view network_name);
  void ADSCacheEvent(int is_cache_finish, std::string_view cache_run_scene, int highads_fail, int mediumads_fail,
                     std::string_view ads_type);
  int VerifyCache() const;

  // User properties.

  /// Who the player is, and when they first came.
  void UserDataSetOnce();
  /// When, and at which level, the player first paid.
  void UserDataSetOnce(std::string_view IAP_entry);
  void AppDataUpdata();
  void UserDataUpdata();
  void UserDataAdd(std::string_view dataname, int num = 0, float price = 0);
  /// Sends the level statistics.
  void UserRecordLevel();
  void UserLevelAbTest(std::string_view abtest);

  // The install's attribution.

  /// Derives the player's user type from where the install came from, and applies the advert profile again.
  void UserTrackerUpdata(const InstallAttribution& attribution);
  /// Sends the tracker properties and gives the tracker's name; empty when the referrer cannot be read.
  std::string UpDatePlayerAttribution(const InstallAttribution& attribution);

 private:
  void QuilloEvent(std::string_view eventName, const QuilloEventData& eventdata);
  void QuilloEventNoNull(std::string_view eventName, const CurrencyData& eventdata);
  void ToAndroidQuilloUserData(const QuilloUserData& userdata, UserOperation type);
  void ToAndroidQuilloUserData3(const QuilloRecordUserData& userdata, UserOperation type);
  void SendEvent(std::string_view name, const std::string& json);
  void SendUserData(UserOperation type, const std::string& json);
  void SendMergeEvent(std::string_view name);

  NativeBridge* javaSdkTool = nullptr;
};

}  // namespace orvane
