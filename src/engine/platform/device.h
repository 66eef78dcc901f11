#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"

namespace orvane {

/// What the game may know about the machine it runs on. The defaults are those of a test run; the window's
/// start-up reads the real ones.
class Device : public Singleton<Device> {
 public:
  /// Takes the facts below from the operating system, and lets OpenUrl reach the browser.
  void ReadFromSystem();
  void OpenUrl(std::string_view url);
  /// A desktop has no vibrator.
  void Vibrate(int /*milliseconds*/) {}

  /// Stable for this machine, and of no use for tracking it elsewhere.
  std::string identifier = "0123456789abcdef0123456789abcdef";
  /// A language tag such as "en", "de", "zh-Hans" or "zh-Hant".
  std::string language = "en";
  std::string region = "US";
  std::string model = "desktop";
  std::string operating_system = "Linux";
  std::string app_version = "1.0.0";
  int memory_megabytes = 4096;
  /// East of Greenwich is positive.
  int utc_offset_seconds = 0;
  bool network_reachable = true;
  std::vector<std::string> opened_urls;

 private:
  bool real_ = false;
};

}  // namespace orvane
