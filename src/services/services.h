#pragma once

namespace orvane {

class AdvertService;
class AnalyticsService;
class AttributionService;
class NativeBridge;
class RemoteConfigService;
class ReviewPrompt;
class SocialService;

/// The outside services of the running game. Here each is a local stand-in (local/local_services.h); a phone build
/// would define these functions anew.
class Services {
 public:
  static AdvertService& Adverts();
  static AnalyticsService& Analytics();
  static AttributionService& Attribution();
  static NativeBridge& Bridge();
  static RemoteConfigService& RemoteConfig();
  static ReviewPrompt& Review();
  static SocialService& Social();
};

}  // namespace orvane
