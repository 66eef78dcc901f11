#pragma once

#include <string_view>
#include <vector>

#include "services/local/local_services.h"

namespace orvane {

/// The data of every call of that name that a stand-in service has journalled, oldest first. The services are
/// "bridge" (the game's own analytics), "analytics", "attribution", "social", "adverts" and "review".
inline std::vector<JsonValue> SentEvents(std::string_view service, std::string_view name) {
  std::vector<JsonValue> found;
  for (const JsonValue& entry : LocalServices::Instance().journal.Entries()) {
    if (entry["service"] == service && entry["name"] == name) found.push_back(entry["data"]);
  }
  return found;
}

/// The latest of them; null when there is none.
inline JsonValue LastSent(std::string_view service, std::string_view name) {
  const auto found = SentEvents(service, name);
  return found.empty() ? JsonValue() : found.back();
}

}  // namespace orvane
