#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/calendar.h"

namespace orvane {

enum class RemoteFetchStatus { kSuccess, kFailure, kPending };

/// A service of tuning values by key, all of them texts. It calls back on the main thread.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  /// Asks the server, whatever is cached. The values stay hidden until Activate.
  virtual void Fetch(std::function<void(RemoteFetchStatus)> done) = 0;
  virtual void Activate(std::function<void()> done) = 0;
  virtual DateTime last_fetch_time() const = 0;
  /// Empty for an unknown key.
  virtual std::string Value(std::string_view key) const = 0;
};

}  // namespace orvane
