/*
 * Splits a system locale name into language and region: "de_DE.UTF-8" is cut to "de_DE" and gives
 * "de" and "DE".
 */
#include "engine/platform/locale.h"

namespace orvane {

SystemLocale ParseLocaleName(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@:"));
  const size_t separator = name.find_first_of("_-");
  SystemLocale locale;
  const std::string_view language = name.substr(0, separator);
  // An empty name, "C" or "POSIX" holds no language and leaves the defaults of SystemLocale.
  if (language.size() != 2 && language.size() != 3) return locale;

  locale.language = language;
  if (separator != name.npos) locale.region = name.substr(separator + 1);
  if (language == "zh") {
    // Without a region, "zh" counts as simplified.
    const bool traditional = locale.region == "TW" || locale.region == "HK" || locale.region == "MO";
    locale.language = traditional ? "zh-Hant" : "zh-Hans";
  }
  return locale;
}

}  // namespace orvane
