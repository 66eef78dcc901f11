#include "foundation/language/language_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/ui/label.h"
#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"

namespace orvane {
namespace {

// English for a language that the game does not speak, and for Chinese without a script.
int DeviceLanguageId() {
  const std::string tag = Device::Instance().language + "-";
  const auto found = std::ranges::find_if(
      kGameLanguages, [&](const GameLanguage& language) { return tag.starts_with(std::string(language.tag) + "-"); });
  return found == kGameLanguages.end() ? 0 : static_cast<int>(found - kGameLanguages.begin());
}

// With empty names when the saved index is out of range.
GameLanguage SavedLanguage() {
  const int id = Single().languageId;
  return id >= 0 && id < std::ssize(kGameLanguages) ? kGameLanguages[id] : GameLanguage{};
}

}  // namespace

std::string LanguageManager::GetStringByKey(std::string_view key) {
  if (!texts_) LoadLanguage();
  if (key.empty()) return {};
  const auto found = texts_->find(key);
  if (found != texts_->end()) return found->second;
  if (!missing_keys_.contains(key)) missing_keys_.emplace(key);
  return std::string(key);
}

void LanguageManager::LoadLanguage() {
  if (SingleData& single = Single(); !single.hasLoadLanguage) {
    single.languageId = DeviceLanguageId();
    single.hasLoadLanguage = true;
    SaveManager::Instance().SaveGameData();
  }
  LoadTexts();
}

void LanguageManager::LoadLanguage2() {
  LogInfo("{}", SavedLanguage().file_name);
  LoadTexts();
}

void LanguageManager::LoadTexts() {
  texts_.emplace();
  Translator::Instance().SetLanguage(SavedLanguage().tag);
  const std::string path = fmt::format("Configs/language/{}", SavedLanguage().file_name);
  // The table is the value of the file's first member, whatever that is called.
  const auto read = [&](std::string_view text) {
    const JsonValue json = JsonValue::Parse(text).value_or(JsonValue());
    return json.IsObject() && FromJson(json[0], *texts_);
  };
  const auto file = Catalog::Instance().FindText(path, read);
  if (!file) return;
  if (!read(*file)) {
    LogWarning("{} cannot be read and counts as missing", path);
    return;
  }
  EventManager::TriggerEvent(events::kOnChangeLanguage);
}

std::string GroupDigits(std::int64_t number, std::string_view tag) {
  // The font has the plain no-break space but not the narrow one that French type would use.
  constexpr std::string_view kNoBreakSpace = "\u00a0";
  std::string_view separator = ",";
  std::size_t fewest_digits = 4;  // The shortest count that is grouped.
  if (tag == "de" || tag == "it" || tag == "pt" || tag == "es") separator = ".";
  if (tag == "fr" || tag == "ru") separator = kNoBreakSpace;
  if (tag == "es") fewest_digits = 5;

  const std::string digits = std::to_string(number < 0 ? -static_cast<std::uint64_t>(number) : number);
  std::string grouped = number < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t left = digits.size() - i;
    if (i > 0 && left % 3 == 0 && digits.size() >= fewest_digits) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

std::string GroupDigits(std::int64_t number) { return GroupDigits(number, Translator::Instance().language()); }

namespace {

bool WritesDecimalComma(std::string_view tag) {
  return tag == "de" || tag == "fr" || tag == "it" || tag == "pt" || tag == "ru" || tag == "es";
}

/// German, French, Russian and Spanish set a space between a number and its percent sign; Italian and Brazilian
/// Portuguese, though they write a decimal comma, set the sign close up, as English does.
bool SpacesPercentSign(std::string_view tag) { return tag == "de" || tag == "fr" || tag == "ru" || tag == "es"; }

}  // namespace

std::string FormatDecimal(double number, int decimals, std::string_view tag) {
  decimals = std::clamp(decimals, 0, 9);
  constexpr double kLargestGrouped = 1e15;
  if (!std::isfinite(number) || std::abs(number) >= kLargestGrouped) return fmt::format("{:.{}f}", number, decimals);
  // Rounded once, so that the whole part carries when the part rounds up (9.996 to "10.00").
  std::string plain = fmt::format("{:.{}f}", std::abs(number), decimals);
  const std::size_t point = plain.find('.');
  const std::string whole = plain.substr(0, point);
  std::string text = number < 0 && plain.find_first_not_of("0.") != std::string::npos ? "-" : "";
  text += GroupDigits(std::stoll(whole), tag);
  if (point != std::string::npos) text += (WritesDecimalComma(tag) ? "," : ".") + plain.substr(point + 1);
  return text;
}

std::string FormatDecimal(double number, int decimals) {
  return FormatDecimal(number, decimals, Translator::Instance().language());
}

std::string FormatPercent(double fraction, int decimals, std::string_view tag) {
  return FormatDecimal(fraction * 100, decimals, tag) + (SpacesPercentSign(tag) ? "\u00a0%" : "%");
}

std::string FormatPercent(double fraction, int decimals) {
  return FormatPercent(fraction, decimals, Translator::Instance().language());
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values) {
  constexpr std::size_t kPlaceholderLength = 3;
  std::string filled;
  while (!text.empty()) {
    const bool braced = text.size() >= kPlaceholderLength && text[0] == '{' && text[2] == '}';
    const int index = braced ? text[1] - '0' : -1;
    if (index >= 0 && index < std::ssize(values)) {
      filled += values.begin()[index];
      text.remove_prefix(kPlaceholderLength);
    } else {
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

}  // namespace orvane
