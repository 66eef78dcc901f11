// Turns the install's attribution into user properties and the player's user type.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "foundation/analytics/quillo_records.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/config/ad_switch_config.h"
#include "foundation/save/save_manager.h"
#include "services/attribution_service.h"

namespace orvane {
namespace {

// Serves both as the mark searched for and as the user type it gives, which UserTrackerUpdata
// compares against.
constexpr std::string_view kUnattributed = "Unattributed";
// As `hasGetTracker`: more look-ups than the boot ever makes.
constexpr int kTrackerResolved = 10;

// The first mark found in the tracker's name gives the user type.
constexpr std::pair<std::string_view, std::string_view> kUserTypeMarks[] = {
    {"IAP", kPurchaseCampaignUserType},
    {"iap", kPurchaseCampaignUserType},
    {"roas", "roas"},
    {kUnattributed, kUnattributed},
};

// Tries the marks in table order, not by their place in the name: "roas_IAP" gives
// kPurchaseCampaignUserType, as "IAP" comes first. The search is case-sensitive, and a name
// without a mark gives "install". The result views constant text, so it outlives tracker_name.
std::string_view UserTypeOf(std::string_view tracker_name) {
  for (const auto& [mark, user_type] : kUserTypeMarks) {
    if (tracker_name.find(mark) != std::string_view::npos) return user_type;
  }
  return "install";
}

// The referrer is JSON with "?" in place of every comma.
std::optional<QuilloSdk::SocialMetaData> MetoConvertToSocialMetaData(std::string referrer) {
  // Rewrites a by-value copy, so the caller can still send the referrer exactly as it came.
  std::ranges::replace(referrer, '?', ',');
  QuilloSdk::SocialMetaData meta;
  if (!FromJsonText(referrer, meta)) return std::nullopt;
  return meta;
}

struct CampaignLabels {
  std::string group;
  std::string campaign;
  std::string adgroup;
};

// "Spring" with the id "42" gives "Spring(42)"; absent parts leave the brackets, so two absent
// ones give "()".
std::string Labelled(const QuilloText& name, const QuilloText& id) {
  return fmt::format("{}({})", name.value_or(""), id.value_or(""));
}

CampaignLabels LabelsOf(const QuilloSdk::SocialMetaData& meta) {
  // Presence alone selects this set, so even an empty text counts; otherwise the app_ members are
  // used without a test of their own.
  if (meta.social_install_referrer) {
    return {Labelled(meta.social_install_referrer_campaign_group_name, meta.social_install_referrer_campaign_group_id),
            Labelled(meta.social_install_referrer_campaign_name, meta.social_install_referrer_campaign_id),
            Labelled(meta.social_install_referrer_adgroup_name, meta.social_install_referrer_adgroup_id)};
  }
  return {Labelled(meta.app_install_referrer_campaign_group_name, meta.app_install_referrer_campaign_group_id),
          Labelled(meta.app_install_referrer_campaign_name, meta.app_install_referrer_campaign_id),
          Labelled(meta.app_install_referrer_adgroup_name, meta.app_install_referrer_adgroup_id)};
}

}  // namespace

std::string QuilloSdk::UpDatePlayerAttribution(const InstallAttribution& attribution) {
  QuilloUserData data;
  if (attribution.social_install_referrer.empty()) {
    data.qlo_tracker_adgroup = attribution.adgroup;
    data.qlo_tracker_creative = attribution.creative;
    data.qlo_tracker_name = attribution.tracker_name;
  } else if (const auto meta = MetoConvertToSocialMetaData(attribution.social_install_referrer)) {
    const CampaignLabels labels = LabelsOf(*meta);
    data.qlo_tracker_socialinstallreferrer = attribution.social_install_referrer;
    // The labels move down one level: the campaign goes out as the adgroup, and the adgroup as the
    // creative.
    data.qlo_tracker_adgroup = labels.campaign;
    data.qlo_tracker_creative = labels.adgroup;
    // Gives for example "sn-G(1)::C(2)::A(3)". The prefix keeps the name from being empty, so
    // UserTrackerUpdata goes on even when the labels are "()".
    data.qlo_tracker_name = fmt::format("sn-{}::{}::{}", labels.group, labels.campaign, labels.adgroup);
  } else {
    LogWarning("The install referrer is not readable, so the install stays unclassified.");
    return {};
  }
  ToAndroidQuilloUserData(data, UserOperation::kUpdate);
  return *data.qlo_tracker_name;
}

void QuilloSdk::UserTrackerUpdata(const InstallAttribution& attribution) {
  const std::string tracker_name = UpDatePlayerAttribution(attribution);
  // Covers an unreadable referrer and a plain attribution with an empty tracker name; the stored
  // user type then stays as it was.
  if (tracker_name.empty()) return;

  const std::string_view user_type = UserTypeOf(tracker_name);
  SingleData& counters = Single();
  // An unattributed result adds one, so two in a row take 0 to 2; a different result sets 10 at
  // once.
  counters.hasGetTracker = user_type == kUnattributed ? counters.hasGetTracker + 1 : kTrackerResolved;
  counters.user_type = user_type;
  AdSwitchConfig::Instance().user_type = user_type;
  LogInfo("user_type: {}", user_type);
  Preferences::SetString(kUserTypePreference, user_type);
  // Follows the assignment of user_type on the same object, so the new type is in place when the
  // profile is applied.
  AdSwitchConfig::Instance().SetCurAdSwitch();
  SaveManager::Instance().SaveGameData();
}

}  // namespace orvane
