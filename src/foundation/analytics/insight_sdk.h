#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "engine/core/singleton.h"

namespace orvane {

class JsonValue;
struct DynamicConfig;
enum class RemoteFetchStatus;

/// Wraps the analytics, crash-reporting and remote-configuration service. Events and properties are dropped until the
/// service is usable; then the remote configuration is fetched, once a run, and copied into the tuning values.
class InsightSdk : public Singleton<InsightSdk> {
 public:
  void initInsight();
  bool insightInitialized() const { return *ready_; }

  void InsightEvent(std::string_view name);
  /// `parameters` is an object of texts and numbers.
  void InsightEvent(std::string_view name, const JsonValue& parameters);
  void InsightEvent(std::string_view name, std::string_view paramName, std::string_view value);
  /// The value goes as decimal text.
  void InsightEvent(std::string_view name, std::string_view paramName, int value);
  void SetUserProperty(std::string_view name, std::string_view value);

  void FetchDataAsync();
  void SyncRemoteConfigData();

  /// Keeps a remote difficulty table as dynamic_config(); a malformed one is logged and changes nothing.
  void JsonToDDAConfigList(std::string_view jsonStr);
  const DynamicConfig* dynamic_config() const { return dynamic_config_.get(); }

 private:
  void FetchComplete(RemoteFetchStatus status);

  /// Shared with the service's worker thread, which sets it and may outlive this object.
  std::shared_ptr<std::atomic<bool>> ready_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<DynamicConfig> dynamic_config_;
};

}  // namespace orvane
