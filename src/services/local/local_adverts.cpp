/*
 * Stands in for an advertising network: consent, preloads and showings go into the journal, and a
 * card laid over the game takes the place of an advert. Preload remembers a unit's kind, TakeReady
 * hands it back, and Show uses it to report the payment and open the card. The flags in behaviour
 * are read when an answer is given, so a change also reaches calls still waiting.
 */
#include "services/local/local_adverts.h"

#include <limits>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "services/local/event_journal.h"
#include "services/local/worker_call.h"

namespace orvane {
namespace {

constexpr std::string_view kService = "adverts";
constexpr int kEstimatedPrecision = 1;

// Amounts are in millionths of the currency, so 15'000 micros for a rewarded advert is 0.015 USD.
AdvertPayment PaymentFor(AdvertKind kind) {
  return {.micros = kind == AdvertKind::kRewarded ? LocalAdverts::kRewardedMicros : LocalAdverts::kInterstitialMicros,
          .currency = "USD",
          .precision = kEstimatedPrecision,
          .source_name = "stand-in"};
}

}  // namespace

void LocalAdverts::SetUserConsent(bool given) { consent_.Set("user_consent", given); }

void LocalAdverts::SetDoNotSell(bool set) { consent_.Set("do_not_sell", set); }

void LocalAdverts::SetConsentMetadata(std::string_view key, bool value) { consent_.Set(key, value); }

void LocalAdverts::Start(std::function<void(bool)> done) {
  journal_.Record(kService, "start", consent_);
  AppOwner().After(0, [this, done = std::move(done)] { CallBack([&] { done(behaviour.starts); }); });
}

void LocalAdverts::Preload(AdvertKind kind, std::string_view unit, int buffer) {
  journal_.Record(kService, "preload", JsonValue::Object({{"unit", unit}, {"buffer", buffer}}));
  // Preloading a unit again replaces its kind. The buffer size is only journalled.
  preloaded_units_.insert_or_assign(std::string(unit), kind);
}

// The unit stays in the map, so one preload serves any number of showings.
std::optional<ReadyAdvert> LocalAdverts::TakeReady(std::string_view unit) {
  const auto found = preloaded_units_.find(unit);
  if (!behaviour.has_ad || found == preloaded_units_.end()) return std::nullopt;
  return ReadyAdvert{.kind = found->second, .unit = found->first};
}

void LocalAdverts::Show(const ReadyAdvert& advert, AdvertListener listener) {
  journal_.Record(kService, "show", JsonValue::Object({{"unit", advert.unit}}));
  // The payment comes before the early return, so an advert closed at once is still paid for but
  // gives no reward.
  CallBack([&] { listener.on_paid(PaymentFor(advert.kind)); });
  if (behaviour.close_early) return;

  Node& card = OpenCard(advert.kind);
  card.After(kCardSeconds, [this, &card, on_reward = std::move(listener.on_reward)] {
    // A card that was clicked away is doomed, and its timer must not give the reward.
    if (card.doomed()) return;
    card.Destroy();
    if (on_reward) CallBack(on_reward);
  });
}

Node& LocalAdverts::OpenCard(AdvertKind kind) {
  return Build(PersistentRoot(), "AdvertCard", [&](Node& card) {
    // An advert is not part of the game: it lies over all of it, and outlasts a change of scene.
    card.Fill();
    card.SetHittable(true);
    card.SetSortOrder(std::numeric_limits<short>::max());
    // Without a layout there is no button, so only the timer ends the card.
    if (card_layout_) card_layout_(card, kind)->OnClick(card, [&card] { card.Destroy(); });
  });
}

// Returns only after the callback has run on either path, which is why callers may pass lambdas
// that capture locals by reference.
void LocalAdverts::CallBack(const Callback& callback) const {
  if (behaviour.other_thread) {
    CallOnWorkerThread(callback);
  } else {
    callback();
  }
}

}  // namespace orvane
