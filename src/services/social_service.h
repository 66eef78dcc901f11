#pragma once

#include <functional>
#include <string_view>

namespace orvane {

/// A social network's record of app events. It calls back on the main thread.
class SocialService {
 public:
  virtual ~SocialService() = default;

  /// When `done` runs, started() tells whether it worked.
  virtual void Start(std::function<void()> done) = 0;
  virtual bool started() const = 0;

  virtual void LogActivation() = 0;
  virtual void LogPurchase(float amount, std::string_view currency) = 0;
};

}  // namespace orvane
