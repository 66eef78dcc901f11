#pragma once

#include "engine/storage/json_value.h"
#include "services/remote_config_service.h"

namespace orvane {

/// Stands in for the remote configuration with an optional "remote-config.json" in the data folder: one object, whose
/// values are texts, or any other JSON, which is served as its text.
class LocalRemoteConfig final : public RemoteConfigService {
 public:
  static constexpr std::string_view kFileName = "remote-config.json";

  void Fetch(std::function<void(RemoteFetchStatus)> done) override;
  void Activate(std::function<void()> done) override;
  DateTime last_fetch_time() const override { return fetch_time_; }
  std::string Value(std::string_view key) const override;

  /// How a fetch ends.
  RemoteFetchStatus outcome = RemoteFetchStatus::kSuccess;

 private:
  JsonValue fetched_;
  JsonValue active_;
  DateTime fetch_time_;
};

}  // namespace orvane
