/*
 * Writes what the game reports to analytics, attribution, the social network, the review prompt
 * and the native bridge into the journal, each under its service's name. Questions are answered
 * from the public fields, which are read when the answer goes out and not when it is asked for.
 * Answers start from a timer of AppOwner; the dependency check and the attribution then move to a
 * worker thread, while the social and review answers run straight from the timer.
 */
#include "services/local/local_reporters.h"

#include <iterator>

#include "engine/core/object.h"
#include "engine/platform/device.h"
#include "services/local/event_journal.h"
#include "services/local/worker_call.h"

namespace orvane {
namespace {

constexpr std::string_view kAnalytics = "analytics";
constexpr std::string_view kAttribution = "attribution";
constexpr std::string_view kSocial = "social";
constexpr std::string_view kBridge = "bridge";

// The timer's thread is blocked until the answer returns, so an answer that waits for that thread
// would never finish.
void AnswerLater(Callback answer) {
  AppOwner().After(0, [answer = std::move(answer)] { CallOnWorkerThread(answer); });
}

}  // namespace

void LocalAnalytics::EnableAnalytics() { journal_.Record(kAnalytics, "enable_analytics"); }

void LocalAnalytics::EnableCrashReports() { journal_.Record(kAnalytics, "enable_crash_reports"); }

void LocalAnalytics::CheckDependencies(std::function<void(bool, std::string_view)> done) {
  AnswerLater([this, done = std::move(done)] { done(available, available ? "Available" : "Unavailable"); });
}

void LocalAnalytics::LogEvent(std::string_view name, const JsonValue& parameters) {
  journal_.Record(kAnalytics, name, parameters);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  // The property's name becomes the key: "level" with "5" is stored as {"level":"5"}.
  journal_.Record(kAnalytics, "user_property", JsonValue::Object({{name, value}}));
}

void LocalAttribution::TrackEvent(std::string_view token) { journal_.Record(kAttribution, token); }

void LocalAttribution::TrackRevenue(std::string_view token, float revenue, std::string_view currency) {
  // The entry is named by its token, just as in TrackEvent; only the data tells the two apart.
  journal_.Record(kAttribution, token, JsonValue::Object({{"revenue", revenue}, {"currency", currency}}));
}

void LocalAttribution::TrackAdRevenue(std::string_view source, float revenue, std::string_view currency,
                                      std::string_view network) {
  journal_.Record(
      kAttribution, "ad_revenue",
      JsonValue::Object({{"source", source}, {"revenue", revenue}, {"currency", currency}, {"network", network}}));
}

void LocalAttribution::RequestAttribution(std::function<void(const InstallAttribution&)> answer) {
  journal_.Record(kAttribution, "request_attribution");
  AnswerLater([this, answer = std::move(answer)] { answer(install); });
}

void LocalSocial::Start(std::function<void()> done) {
  AppOwner().After(0, [this, done = std::move(done)] {
    // Set before `done` runs, because callers read started() from inside it.
    started_ = starts;
    done();
  });
}

void LocalSocial::LogActivation() { journal_.Record(kSocial, "activate"); }

void LocalSocial::LogPurchase(float amount, std::string_view currency) {
  journal_.Record(kSocial, "purchase", JsonValue::Object({{"amount", amount}, {"currency", currency}}));
}

void LocalReviewPrompt::Request(std::function<void(bool)> done) {
  journal_.Record("review", "request");
  if (done) AppOwner().After(0, [done = std::move(done)] { done(true); });
}

// With two or more arguments the first names the entry and the last is its data; any between them
// are dropped. With one, the method is the name and the argument is the data. A payload that
// parses as JSON is stored as such, so "5" becomes a number, while "abc" stays a text.
void LocalBridge::Call(std::string_view method, std::initializer_list<std::string_view> arguments) {
  if (std::empty(arguments)) return journal_.Record(kBridge, method);
  const std::string_view name = arguments.size() > 1 ? *arguments.begin() : method;
  const std::string_view payload = *std::rbegin(arguments);
  journal_.Record(kBridge, name, JsonValue::Parse(payload).value_or(payload));
}

std::optional<int> LocalBridge::CallForInt(std::string_view method, std::string_view argument) {
  // The call is journalled like any other, but there is no native side to give a number.
  Call(method, {argument});
  return std::nullopt;
}

NetworkKind LocalBridge::network() const {
  return Device::Instance().network_reachable ? NetworkKind::kLocal : NetworkKind::kNone;
}

}  // namespace orvane
