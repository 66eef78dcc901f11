#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "foundation/state/singletons.h"

namespace orvane {

struct GameLanguage {
  std::string_view tag;
  std::string_view file_name;  // Under "Configs/language/".
  std::string_view own_name;   // What its speakers call it.
};

/// In the order of the saved `languageId`.
inline constexpr std::array<GameLanguage, 11> kGameLanguages = {{
    {"en", "English", "English"},
    {"zh-Hans", "中文简体", "简体中文"},
    {"zh-Hant", "繁体中文", "繁體中文"},
    {"de", "德语", "Deutsch"},
    {"fr", "法语", "Français"},
    {"it", "意大利", "Italiano"},
    {"ja", "日本", "日本語"},
    {"pt", "葡萄牙语", "Português"},
    {"ko", "韩语", "한국어"},
    {"ru", "俄语", "Русский"},
    {"es", "西班牙", "Español"},
}};

/// Turns keys into the player's language. The first run takes that language from the device.
class LanguageManager : public BaseSingelton<LanguageManager> {
 public:
  /// The key itself when it has no translation.
  std::string GetStringByKey(std::string_view key);
  /// The keys that were asked for and had no text in the language that was loaded then, each once.
  const std::set<std::string, std::less<>>& missing_keys() const { return missing_keys_; }

  /// Loads the saved language, after choosing it on the first run.
  void LoadLanguage();
  /// Loads it again after the player has chosen another.
  void LoadLanguage2();

 private:
  void LoadTexts();

  std::optional<std::map<std::string, std::string, std::less<>>> texts_;
  std::set<std::string, std::less<>> missing_keys_;
};

/// A count with its digits grouped as the language writes them: "25,000" in English, Chinese, Japanese and Korean,
/// "25.000" in German, Italian, Portuguese and Spanish, and "25 000" with a no-break space in French and Russian.
/// Spanish leaves a count of four digits whole ("1000"). `tag` is one of kGameLanguages'; any other is English.
std::string GroupDigits(std::int64_t number, std::string_view tag);
/// The same in the player's language, for counts whose text no feature fixes.
std::string GroupDigits(std::int64_t number);

/// A number with a fixed count of decimals, with the mark the language writes between whole and part: "3.50" in
/// English, Chinese, Japanese and Korean, "3,50" in German, French, Italian, Portuguese, Russian and Spanish. The whole
/// part is grouped as GroupDigits groups it.
std::string FormatDecimal(double number, int decimals, std::string_view tag);
std::string FormatDecimal(double number, int decimals);
/// A fraction (0.6) as a percentage: "60.0%" in English, "60,0%" in Italian and Portuguese, and with a no-break space
/// before the sign in German, French, Russian and Spanish ("60,0 %").
std::string FormatPercent(double fraction, int decimals, std::string_view tag);
std::string FormatPercent(double fraction, int decimals);

/// Puts the values in place of "{0}", "{1}" and so on. Any other brace stays as it is.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values);

/// A translated text, with its placeholders filled: Tr("level_number", 7). For a label's fixed text prefer Key(), which
/// follows a change of language.
template <class... Values>
std::string Tr(std::string_view key, const Values&... values) {
  return FillPlaceholders(LanguageManager::Instance().GetStringByKey(key), {fmt::format("{}", values)...});
}

}  // namespace orvane
