/*
 * Takes adverts from start-up to reward. Init sets the consent values and starts the service, and
 * a successful start preloads both kinds of advert. Showing takes a ready advert, attaches a
 * revenue reporter and records the result for the analytics. Callbacks from the service go through
 * OnMainThread, so that game state is touched on the main thread only.
 */
#include "foundation/adverts/advert_sdk.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "engine/storage/settings.h"
#include "foundation/adverts/advert_revenue.h"
#include "foundation/analytics/quillo_records.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "services/advert_service.h"
#include "services/services.h"

namespace orvane {
namespace {

constexpr int kPreloadedAdverts = 3;

// Wraps a callback so that any thread may call it, and it runs on the main thread in the next step.
template <class Fn>
auto OnMainThread(Fn callback) {
  // The poster is fetched when the callback is wrapped, so the service's thread never has to ask
  // for the current app. The arguments are taken by value and copied into the posted task, since
  // the service's own objects may be gone by the time it runs.
  return [post = App::Current().poster(), callback](auto... arguments) { post([=] { callback(arguments...); }); };
}

// The payment callback receives only the payment, so the kind of advert is captured here.
auto RevenueReporter(AdvertKind kind) {
  return OnMainThread([kind](const AdvertPayment& payment) { ReportAdvertRevenue(kind, payment); });
}

}  // namespace

std::string SDKApiConfig::AndroidRewardedAdID() { return Settings::Get("rewarded_ad_unit"); }

std::string SDKApiConfig::AndroidInterstitialID() { return Settings::Get("interstitial_ad_unit"); }

void AdvertSDK::Init() {
  LogInfo("Starting the advertising service.");
  // Consent is set before the service starts, so that it is in place for the first request.
  InitConfig();
  Services::Adverts().Start(OnMainThread([](bool started) { Instance().OnServiceStarted(started); }));
}

void AdvertSDK::InitConfig() {
  AdvertService& service = Services::Adverts();
  service.SetUserConsent(true);
  service.SetDoNotSell(true);
  service.SetConsentMetadata("gdpr.consent", true);
  service.SetConsentMetadata("privacy.consent", true);
}

// Preloading waits for this callback, and a failed start is not tried again here.
void AdvertSDK::OnServiceStarted(bool started) {
  if (!started) return LogError("The advertising service failed to start; this run has no adverts.");
  LogInfo("The advertising service has started.");
  LoadIntersAd();
  LoadRewardAd();
}

void AdvertSDK::LoadIntersAd() {
  Services::Adverts().Preload(AdvertKind::kInterstitial, SDKApiConfig::AndroidInterstitialID(), kPreloadedAdverts);
}

void AdvertSDK::LoadRewardAd() {
  Services::Adverts().Preload(AdvertKind::kRewarded, SDKApiConfig::AndroidRewardedAdID(), kPreloadedAdverts);
}

void AdvertSDK::ShowIntersAd() {
  const auto advert = Services::Adverts().TakeReady(SDKApiConfig::AndroidInterstitialID());
  // With no advert ready, the attempt is still recorded as a "no", but neither counter below
  // moves.
  if (!advert) return QuilloSdk::Instance().SetInterstitialEvent(kQuilloNo);

  Services::Adverts().Show(*advert, {.on_paid = RevenueReporter(advert->kind), .on_reward = {}});
  QuilloSdk::Instance().SetInterstitialEvent(kQuilloYes);
  UserEventSdk::AttribIntersAd();
  ++Global().isShowInters;
  ++Single().insert_all_accumulate_num;
}

void AdvertSDK::ShowRewardAd(Callback callback, std::string_view play_entry) {
  const auto advert = Services::Adverts().TakeReady(SDKApiConfig::AndroidRewardedAdID());
  if (advert) {
    const int ticket = ++last_ticket_;
    // The promise is stored before the advert is shown, so the reward callback can find its
    // ticket. Tickets count up from 1, which keeps the callbacks of two adverts apart.
    promised_rewards_.emplace(ticket, std::move(callback));
    Services::Adverts().Show(*advert, {.on_paid = RevenueReporter(advert->kind),
                                       .on_reward = OnMainThread([ticket] { Instance().OnRewardEarned(ticket); })});
  } else {
    Utils::ShowGuideTip(Key("advert_not_ready"));
  }
  // Recorded for both outcomes; the flag tells whether an advert was ready.
  QuilloSdk::Instance().SetClickRewardADSEvent(QuilloFlag(advert.has_value()), play_entry);
}

void AdvertSDK::OnRewardEarned(int ticket) {
  // Extracting removes the promise as it is found, so a second call with the same ticket gets
  // nothing and the reward is paid once at most. It also leaves the map settled before the
  // callback runs, which may itself ask for another advert.
  const auto promise = promised_rewards_.extract(ticket);
  if (!promise) return;
  LogInfo("The viewer earned the advert's reward.");
  // An empty callback is skipped, but the reward is still reported below.
  if (promise.mapped()) promise.mapped()();
  UserEventSdk::AttribRewardAd();
}

}  // namespace orvane
