#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

enum class AdvertKind { kInterstitial, kRewarded };

/// What one impression earned.
struct AdvertPayment {
  /// Millionths of the currency's unit.
  std::int64_t micros = 0;
  std::string currency;
  /// 0 unknown, 1 estimated, 2 provided by the publisher, 3 precise.
  int precision = 0;
  /// The mediated network that served it.
  std::string source_name;
};

/// An advert that is loaded and can be shown once.
struct ReadyAdvert {
  AdvertKind kind = AdvertKind::kInterstitial;
  std::string unit;
};

struct AdvertListener {
  std::function<void(const AdvertPayment&)> on_paid;
  /// Only for a rewarded advert that was watched to its end. May be empty.
  std::function<void()> on_reward;
};

/// An advertising service with mediation. It is called on the main thread, and may call back on any.
class AdvertService {
 public:
  virtual ~AdvertService() = default;

  // Consent for the mediated networks, to be set before Start.
  virtual void SetUserConsent(bool given) = 0;
  virtual void SetDoNotSell(bool set) = 0;
  virtual void SetConsentMetadata(std::string_view key, bool value) = 0;

  virtual void Start(std::function<void(bool started)> done) = 0;
  /// From now on keeps up to `buffer` adverts of the unit ready, replacing each one that is taken.
  virtual void Preload(AdvertKind kind, std::string_view unit, int buffer) = 0;
  virtual std::optional<ReadyAdvert> TakeReady(std::string_view unit) = 0;
  virtual void Show(const ReadyAdvert& advert, AdvertListener listener) = 0;
};

}  // namespace orvane
