#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvane {

/// Where an install came from.
struct InstallAttribution {
  std::string tracker_name;
  std::string adgroup;
  std::string creative;
  /// The social network's own account of it; empty when it had no part.
  std::string social_install_referrer;
};

/// A service that ties installs, and what they go on to earn, to advertising campaigns.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void TrackEvent(std::string_view token) = 0;
  virtual void TrackRevenue(std::string_view token, float revenue, std::string_view currency) = 0;
  virtual void TrackAdRevenue(std::string_view source, float revenue, std::string_view currency,
                              std::string_view network) = 0;
  /// `answer` may be called on any thread.
  virtual void RequestAttribution(std::function<void(const InstallAttribution&)> answer) = 0;
};

}  // namespace orvane
