#pragma once

#include <string>
#include <string_view>

namespace orvane {

struct SystemLocale {
  /// A tag such as "en", "de", "zh-Hans" or "zh-Hant".
  std::string language = "en";
  std::string region = "US";
};

/// Reads a POSIX locale name such as "zh_TW.UTF-8". One that names no language, such as "C", gives the defaults.
SystemLocale ParseLocaleName(std::string_view name);

}  // namespace orvane
