#pragma once

#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/native_bridge.h"
#include "services/review_prompt.h"
#include "services/social_service.h"

// The stand-ins of the services that mostly listen. They write what they are told into the journal.

namespace orvane {

class EventJournal;

class LocalAnalytics final : public AnalyticsService {
 public:
  explicit LocalAnalytics(EventJournal& journal) : journal_(journal) {}

  void EnableAnalytics() override;
  void EnableCrashReports() override;
  void CheckDependencies(std::function<void(bool, std::string_view)> done) override;
  void LogEvent(std::string_view name, const JsonValue& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  /// What the dependency check finds.
  bool available = true;

 private:
  EventJournal& journal_;
};

class LocalAttribution final : public AttributionService {
 public:
  explicit LocalAttribution(EventJournal& journal) : journal_(journal) { install.tracker_name = "Organic"; }

  void TrackEvent(std::string_view token) override;
  void TrackRevenue(std::string_view token, float revenue, std::string_view currency) override;
  void TrackAdRevenue(std::string_view source, float revenue, std::string_view currency,
                      std::string_view network) override;
  void RequestAttribution(std::function<void(const InstallAttribution&)> answer) override;

  /// What a request is answered with.
  InstallAttribution install;

 private:
  EventJournal& journal_;
};

class LocalSocial final : public SocialService {
 public:
  explicit LocalSocial(EventJournal& journal) : journal_(journal) {}

  void Start(std::function<void()> done) override;
  bool started() const override { return started_; }
  void LogActivation() override;
  void LogPurchase(float amount, std::string_view currency) override;

  /// Whether Start works.
  bool starts = true;

 private:
  EventJournal& journal_;
  bool started_ = false;
};

/// There is no store, so it shows nothing.
class LocalReviewPrompt final : public ReviewPrompt {
 public:
  explicit LocalReviewPrompt(EventJournal& journal) : journal_(journal) {}

  void Request(std::function<void(bool)> done) override;

 private:
  EventJournal& journal_;
};

/// An event is journalled under its own name, and any other call under its method's.
class LocalBridge final : public NativeBridge {
 public:
  explicit LocalBridge(EventJournal& journal) : journal_(journal) {}

  void Call(std::string_view method, std::initializer_list<std::string_view> arguments) override;
  std::optional<int> CallForInt(std::string_view method, std::string_view argument) override;
  NetworkKind network() const override;
  std::string package_name() const override { return "example.orvane"; }

 private:
  EventJournal& journal_;
};

}  // namespace orvane
