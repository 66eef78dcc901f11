#pragma once

#include <functional>
#include <string_view>

namespace orvane {

class JsonValue;

/// An analytics and crash-reporting service.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void EnableAnalytics() = 0;
  virtual void EnableCrashReports() = 0;
  /// Finds out whether the service can run on this device. `done` is called on a worker thread; `status` says why not.
  virtual void CheckDependencies(std::function<void(bool available, std::string_view status)> done) = 0;

  /// `parameters` is an object of texts and numbers.
  virtual void LogEvent(std::string_view name, const JsonValue& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace orvane
