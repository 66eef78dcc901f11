#pragma once

#include <string_view>

namespace orvane {

/// Sends named events to the analytics service and event tokens to the attribution service. Analytics events are
/// dropped until that service is ready.
class UserEventSdk {
 public:
  static void Event(std::string_view eventName, std::string_view paramName, int value);
  static void Event(std::string_view eventName, std::string_view paramName, std::string_view value);
  static void SetUserProperty(std::string_view name, std::string_view value);

  /// Sends nothing in champion mode.
  static void StartLevel(int level);
  static void FinishLevel(int level);
  static void FailLevel(int level);

  static void AttribRewardAd();
  static void AttribIntersAd();
  /// `price` is in US dollars. The social service hears of it too.
  static void AttribPurchasing(float price);

  /// Reports the level that the player starts each day on, counting the days from the first use.
  static void UserLevelGame(int level);
  static void SetIsNewUser();

  /// Opens the game's page in the store.
  static void OpenAPPinMarket();
};

/// What the social service is told.
class SocialEvent {
 public:
  /// `amount` is in US dollars. Dropped unless the service has started.
  static void LogPurchase(float amount);
  // Offered to the features; neither reports anything.
  static void LogAchieveLevelEvent(int) {}
  static void LogCompleteTutorialEvent(std::string_view) {}
};

/// The pair of reports that follows every purchase: UserEventSdk::AttribPurchasing, then
/// QuilloSdk::SetPurchasingEvent, which also counts the price towards the payer tier.
void ReportPurchase(std::string_view entry, float price);

}  // namespace orvane
