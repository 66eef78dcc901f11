/*
 * Serves tuning values from a JSON file in two steps: Fetch reads the file into fetched_, and
 * Activate copies that into active_, the only place Value looks.
 */
#include "services/local/local_remote_config.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/storage/storage.h"

namespace orvane {
namespace {

// The file is written by hand, so one with a mistake is left where it is.
JsonValue ReadValues() {
  const auto text = Storage::Instance().Read(LocalRemoteConfig::kFileName);
  if (!text) return {};
  auto values = JsonValue::Parse(*text);
  if (values && values->IsObject()) return std::move(*values);
  LogWarning("{} is not a JSON object, and is ignored.", LocalRemoteConfig::kFileName);
  return {};
}

}  // namespace

void LocalRemoteConfig::Fetch(std::function<void(RemoteFetchStatus)> done) {
  if (outcome == RemoteFetchStatus::kSuccess) {
    // A missing or malformed file still counts as a successful fetch: it clears the fetched values
    // and moves the time.
    fetched_ = ReadValues();
    fetch_time_ = Now();
  }
  // The outcome is copied now, so changing it later does not alter this answer.
  AppOwner().After(0, [done = std::move(done), status = outcome] { done(status); });
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
  active_ = fetched_;
  AppOwner().After(0, std::move(done));
}

std::string LocalRemoteConfig::Value(std::string_view key) const {
  const JsonValue& value = active_[key];
  // A text is returned bare, since ToText would give it in JSON quotes; the number 5 becomes the
  // text 5.
  return value.IsString() || value.IsNull() ? value.AsString() : value.ToText();
}

}  // namespace orvane
