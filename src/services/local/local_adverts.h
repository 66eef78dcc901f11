#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/storage/record.h"
#include "services/advert_service.h"

namespace orvane {

class Button;
class EventJournal;
class Node;

/// Stands in for the advertising service with a labelled card that covers the game for a few seconds, while game time
/// runs on. Every showing reports a payment.
class LocalAdverts final : public AdvertService {
 public:
  static constexpr double kCardSeconds = 3;
  static constexpr std::int64_t kInterstitialMicros = 6'000;
  static constexpr std::int64_t kRewardedMicros = 15'000;

  /// What can go wrong with a real service, on request.
  struct Behaviour {
    bool starts = true;
    bool has_ad = true;
    /// The viewer closes every card at once.
    bool close_early = false;
    bool other_thread = false;

    ORVANE_FIELDS(starts, has_ad, close_early, other_thread)
  };

  /// Gives the card its looks, and returns the button that closes it early.
  using CardLayout = std::function<Handle<Button>(Node& root, AdvertKind kind)>;

  explicit LocalAdverts(EventJournal& journal) : journal_(journal) {}

  /// Without one the card is invisible.
  void SetCardLayout(CardLayout layout) { card_layout_ = std::move(layout); }

  void SetUserConsent(bool given) override;
  void SetDoNotSell(bool set) override;
  void SetConsentMetadata(std::string_view key, bool value) override;
  void Start(std::function<void(bool)> done) override;
  void Preload(AdvertKind kind, std::string_view unit, int buffer) override;
  std::optional<ReadyAdvert> TakeReady(std::string_view unit) override;
  void Show(const ReadyAdvert& advert, AdvertListener listener) override;

  Behaviour behaviour;

 private:
  Node& OpenCard(AdvertKind kind);
  void CallBack(const Callback& callback) const;

  EventJournal& journal_;
  CardLayout card_layout_;
  JsonValue consent_ = JsonValue::Object();
  std::map<std::string, AdvertKind, std::less<>> preloaded_units_;
};

}  // namespace orvane
