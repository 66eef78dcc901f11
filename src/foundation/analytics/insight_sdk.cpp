/*
 * Brings up analytics and then uses the remote configuration to tune the game. The dependency
 * check sets the ready flag and posts a fetch; a successful fetch is activated, and only then are
 * its values copied into AdSwitchConfig and RemoteConfigData. Events and user properties pass
 * through the same ready flag.
 */
#include "foundation/analytics/insight_sdk.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "foundation/config/ad_switch_config.h"
#include "foundation/config/dynamic_config.h"
#include "foundation/config/remote_config_data.h"
#include "services/analytics_service.h"
#include "services/remote_config_service.h"
#include "services/services.h"

namespace orvane {
namespace {

// Pairs each remote key with the member it fills, so a new profile needs a row here as well as its
// member.
constexpr std::pair<std::string_view, std::optional<AdSwitchData> AdSwitchConfig::*> kProfileKeys[] = {
    {"dda_ad_switch_1", &AdSwitchConfig::dda_ad_switch_1},     {"dda_ad_switch_2", &AdSwitchConfig::dda_ad_switch_2},
    {"dda_ad_switch_3", &AdSwitchConfig::dda_ad_switch_3},     {"dda_ad_switch_4", &AdSwitchConfig::dda_ad_switch_4},
    {"dda_ad_switch_5", &AdSwitchConfig::dda_ad_switch_5},     {"dda_ad_switch_6", &AdSwitchConfig::dda_ad_switch_6},
    {"dda_ad_switch_iap", &AdSwitchConfig::dda_ad_switch_iap},
};

constexpr std::pair<std::string_view, int RemoteConfigData::*> kNumberKeys[] = {
    {"user_login_hour", &RemoteConfigData::user_login_hour},
    {"newday_dda", &RemoteConfigData::newday_dda},
    {"newday_lv", &RemoteConfigData::newday_lv},
    {"purchase_dda", &RemoteConfigData::purchase_dda},
    {"purchase_lv", &RemoteConfigData::purchase_lv},
};

// Nothing for a text that is not a number, or whose number no int holds.
std::optional<int> TruncatedNumber(std::string_view text) {
  const auto json = JsonValue::Parse(text);
  // The range is checked before the cast because converting a double that an int cannot hold is
  // undefined. "7.9" gives 7, while "3000000000" is above 2147483647 and gives nothing.
  if (!json || !json->IsNumber() || std::abs(json->AsDouble()) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(json->AsDouble());
}

}  // namespace

void InsightSdk::initInsight() {
  AnalyticsService& service = Services::Analytics();
  service.EnableAnalytics();
  service.EnableCrashReports();
  // The callback runs on the service's thread, so it holds its own share of the flag and a poster
  // fetched beforehand, and does not capture this object.
  service.CheckDependencies([ready = ready_, post = App::Current().poster()](bool available, std::string_view status) {
    // On failure the flag stays false, so later events are dropped and no fetch is posted.
    if (!available) return LogError("The analytics service cannot run: {}", status);
    *ready = true;
    // Posting moves the fetch to the main thread, where the tuning values are written.
    post([] { Instance().FetchDataAsync(); });
  });
}

void InsightSdk::InsightEvent(std::string_view name) { InsightEvent(name, JsonValue::Object()); }

void InsightSdk::InsightEvent(std::string_view name, const JsonValue& parameters) {
  // The other InsightEvent overloads end here, so this one check covers them all.
  if (insightInitialized()) Services::Analytics().LogEvent(name, parameters);
}

void InsightSdk::InsightEvent(std::string_view name, std::string_view paramName, std::string_view value) {
  InsightEvent(name, JsonValue::Object({{paramName, value}}));
}

void InsightSdk::InsightEvent(std::string_view name, std::string_view paramName, int value) {
  InsightEvent(name, paramName, std::to_string(value));
}

void InsightSdk::SetUserProperty(std::string_view name, std::string_view value) {
  if (insightInitialized()) Services::Analytics().SetUserProperty(name, value);
}

void InsightSdk::FetchDataAsync() {
  LogInfo("Fetching data...");
  Services::RemoteConfig().Fetch(WhileAlive([this](RemoteFetchStatus status) { FetchComplete(status); }));
}

void InsightSdk::FetchComplete(RemoteFetchStatus status) {
  switch (status) {
    // Pending and failure are only logged, which leaves the tuning values as they were.
    case RemoteFetchStatus::kPending:
      return LogError("Retrieval hasn't finished.");
    case RemoteFetchStatus::kFailure:
      return LogError("FetchComplete was unsuccessful\nLastFetchStatus: Failure");
    case RemoteFetchStatus::kSuccess:
      // The values are read inside the activation callback, because fetched values take effect
      // only once they are activated.
      return Services::RemoteConfig().Activate(WhileAlive([this] {
        LogInfo("Remote data loaded and ready for use. Last fetch time {}.",
                Services::RemoteConfig().last_fetch_time().ToString());
        SyncRemoteConfigData();
      }));
  }
}

void InsightSdk::SyncRemoteConfigData() {
  const RemoteConfigService& remote = Services::RemoteConfig();
  AdSwitchConfig& profiles = AdSwitchConfig::Instance();
  // Every profile is overwritten on each sync, and SetCurAdSwitch comes after the loop so that it
  // works with the complete new set.
  for (const auto& [key, profile] : kProfileKeys) profiles.*profile = AdSwitchConfig::JsonToData(remote.Value(key));
  profiles.SetCurAdSwitch();

  for (const auto& [key, field] : kNumberKeys) {
    // A number that is missing or unusable leaves its field alone, so the present value stays in
    // force.
    if (const auto number = TruncatedNumber(remote.Value(key))) RemoteConfigData::Instance().*field = *number;
  }
}

void InsightSdk::JsonToDDAConfigList(std::string_view jsonStr) {
  LogInfo("{}", jsonStr);
  // Parsing fills a local table first, so malformed text cannot leave the current one half
  // changed.
  DynamicConfig config;
  if (!FromJsonText(jsonStr, config)) return LogError("That difficulty table is malformed, and is ignored.");
  // This releases the previous table, so a pointer from dynamic_config() must not be kept across
  // this call.
  dynamic_config_ = std::make_shared<DynamicConfig>(std::move(config));
}

}  // namespace orvane
