#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/storage/save_file.h"
#include "foundation/config/advert_pacing.h"

namespace orvane {

/// The preference that holds the install's attribution class.
inline constexpr std::string_view kUserTypePreference = "attrib_user_type";
/// The class of an install that came from a purchase campaign.
inline constexpr std::string_view kPurchaseCampaignUserType = "IAP";

/// One advert profile, as the remote configuration sends it.
struct AdSwitchData : AdvertPacing {
  std::optional<std::string> user_type;
  int dda_hard = 5;
  int dda_moves = 5;
  int dda_degree = 10;
  int dda_iap = 0;
  int dda_hard_move = 3;

  ORVANE_FIELDS(user_type, ad_insert_open, ad_insert_day, ad_insert_lv, ad_insert_step, ad_insert_day_limit,
                ad_video_open, ad_video_lv, ad_video_day, ad_video_day_limit, ad_video_fuhuo, ad_video_fuhuo_day_limit,
                ad_video_double_day_limit, ad_video_openboosts_lv, ad_video_open_add3_lv, ad_video_fuhuo_lv,
                ad_video_double_lv, dda_hard, dda_moves, dda_degree, dda_iap, dda_hard_move)
};

/// Keeps the advert profiles of the six level bands and of purchase campaigns, and copies the one in force into
/// RemoteConfigData. That one is saved, so that the next start has it before the network has answered.
class AdSwitchConfig : public Singleton<AdSwitchConfig> {
 public:
  /// Nothing for an empty text, or for a malformed one, which is logged.
  static std::optional<AdSwitchData> JsonToData(std::string_view jsonStr);

  /// Applies the saved profile, if there is one.
  void LoadGameData();
  /// Applies the profile of the player's level band, if it has one.
  void SetCurAdSwitch();
  /// The same, but only on the first level of a band.
  void UpdateCurAdSwitch();
  void SetCurAdData();
  void SaveData();

  std::string user_type = "install";
  std::optional<AdSwitchData> cur_ad_switch;
  std::optional<AdSwitchData> dda_ad_switch_1;
  std::optional<AdSwitchData> dda_ad_switch_2;
  std::optional<AdSwitchData> dda_ad_switch_3;
  std::optional<AdSwitchData> dda_ad_switch_4;
  std::optional<AdSwitchData> dda_ad_switch_5;
  std::optional<AdSwitchData> dda_ad_switch_6;
  std::optional<AdSwitchData> dda_ad_switch_iap;

 private:
  SaveFile<AdSwitchData> file_{"AdSwitchConfig.save"};
};

}  // namespace orvane
