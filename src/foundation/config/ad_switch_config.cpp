/*
 * Chooses the advert profile for the player's level and copies it into RemoteConfigData.
 * LoadGameData, SetCurAdSwitch and UpdateCurAdSwitch each settle cur_ad_switch first, then call
 * SetCurAdData, which applies and saves it. A missing profile leaves the values in force as they
 * are.
 */
#include "foundation/config/ad_switch_config.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

struct LevelBand {
  int first_level;
  std::optional<AdSwitchData> AdSwitchConfig::* profile;
};

// BandOf needs these in ascending order. A band runs up to the level before the next one's first.
constexpr LevelBand kBands[] = {
    {1, &AdSwitchConfig::dda_ad_switch_1},   {51, &AdSwitchConfig::dda_ad_switch_2},
    {101, &AdSwitchConfig::dda_ad_switch_3}, {201, &AdSwitchConfig::dda_ad_switch_4},
    {501, &AdSwitchConfig::dda_ad_switch_5}, {1001, &AdSwitchConfig::dda_ad_switch_6},
};

const LevelBand& BandOf(int level) {
  // Finds the first band that starts above the level and steps back one. Level 100 finds 101 and
  // gives the band from 51; level 1500 finds the end and gives the last. Searching from the second
  // band means there is always one to step back to, even for level 0.
  return *std::prev(std::ranges::upper_bound(std::next(kBands), std::end(kBands), level, {}, &LevelBand::first_level));
}

}  // namespace

std::optional<AdSwitchData> AdSwitchConfig::JsonToData(std::string_view jsonStr) {
  if (jsonStr.empty()) return std::nullopt;
  LogInfo("{}", jsonStr);
  if (AdSwitchData profile; FromJsonText(jsonStr, profile)) return profile;
  LogError("That advert profile is malformed, and counts as absent.");
  return std::nullopt;
}

void AdSwitchConfig::LoadGameData() {
  if (!file_.Load()) return;
  cur_ad_switch = *file_;
  SetCurAdData();
}

void AdSwitchConfig::SetCurAdSwitch() {
  const auto& profile = this->*BandOf(Wallet().curLevel).profile;
  if (!profile) return;
  cur_ad_switch = profile;
  SetCurAdData();
}

void AdSwitchConfig::UpdateCurAdSwitch() {
  const int level = Wallet().curLevel;
  // Level 1 is left out, so the first change comes at 51; level 52 does nothing.
  if (level > kBands[0].first_level && level == BandOf(level).first_level) SetCurAdSwitch();
}

void AdSwitchConfig::SetCurAdData() {
  if (!cur_ad_switch) return;
  RemoteConfigData& config = RemoteConfigData::Instance();
  const bool from_campaign =
      dda_ad_switch_iap && Preferences::GetString(kUserTypePreference) == kPurchaseCampaignUserType;
  // The cast limits the assignment to the pacing block, leaving the rest of the configuration
  // alone. A purchase-campaign install takes this block from its own profile.
  static_cast<AdvertPacing&>(config) = from_campaign ? *dda_ad_switch_iap : *cur_ad_switch;
  if (from_campaign) config.dda_iap = dda_ad_switch_iap->dda_iap;

  // Difficulty follows the current profile even when the pacing came from the campaign's.
  config.dda_hard = cur_ad_switch->dda_hard;
  config.dda_moves = cur_ad_switch->dda_moves;
  config.dda_degree = cur_ad_switch->dda_degree;
  config.dda_hard_move = cur_ad_switch->dda_hard_move;
  SaveData();
}

void AdSwitchConfig::SaveData() {
  if (!cur_ad_switch) return;
  *file_ = *cur_ad_switch;
  file_.Save();
}

}  // namespace orvane
