#include "foundation/team/value_check.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/calendar.h"
#include "engine/core/log.h"

namespace orvane {
namespace {

/// A warning names this many findings at most: a list of thirty broken records needs no thirty lines.
constexpr size_t kFindingsTold = 8;
/// The longest piece of a refused text that a warning quotes.
constexpr size_t kQuotedText = 40;

/// A text from the server, quoted for the log: shortened, and with no character that could break the line.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text.substr(0, kQuotedText)) quoted += (c >= ' ' && c != '\x7f') ? c : '?';
  return quoted + (text.size() > kQuotedText ? "...\"" : "\"");
}

}  // namespace

void ValueCheck::Id(std::string_view name, int& value) {
  if (value >= 0) return;
  Note(name, std::to_string(value), "the record is left out");
  value = 0;
  refused_ = true;
}

void ValueCheck::Range(std::string_view name, int& value, int low, int high) {
  const int mended = std::clamp(value, low, high);
  if (mended == value) return;
  Note(name, std::to_string(value), fmt::format("read as {}", mended));
  value = mended;
}

void ValueCheck::Flag(std::string_view name, int& value) {
  if (value == 0 || value == 1) return;
  Note(name, std::to_string(value), "read as 0");
  value = 0;
}

void ValueCheck::Time(std::string_view name, std::string& value) {
  if (value.empty() || IsServerTime(value)) return;
  Note(name, Quoted(value), "read as empty");
  value.clear();
}

void ValueCheck::Note(std::string_view name, std::string_view value, std::string_view outcome) {
  findings_.push_back(fmt::format("{} {} ({})", name, value, outcome));
}

void ValueCheck::Warn(std::string_view source) const {
  if (findings_.empty()) return;
  const size_t told = std::min(findings_.size(), kFindingsTold);
  const std::string more = findings_.size() > told ? fmt::format(" and {} more", findings_.size() - told) : "";
  LogWarning("{} holds values that cannot be: {}{}", source,
             fmt::join(findings_.begin(), findings_.begin() + static_cast<std::ptrdiff_t>(told), ", "), more);
}

bool IsServerTime(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00 00:00:00";
  if (text.size() != kForm.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return false;
  }
  return DateTime::Parse(text).has_value();
}

}  // namespace orvane
