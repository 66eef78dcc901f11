#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// Addresses, unit ids, tokens and cipher keys. The defaults are content/settings.json; a settings.json in the data
/// folder overrides them key by key.
class Settings {
 public:
  /// A key that the defaults do not have is a fault.
  static std::string Get(std::string_view key);

  /// For this run only, over both files: what a command-line option sets.
  static void Override(std::string_view key, std::string_view value);
};

}  // namespace orvane
