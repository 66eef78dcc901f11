/*
 * Holds a JSON value as a kind with one slot for each sort of content, and reads, edits and
 * compares it. Slots that a kind does not use stay at their defaults, which lookup and comparison
 * rely on. An object is two parallel vectors, with the value of keys_[i] in items_[i], so adding
 * or erasing must touch both. Failed lookups by operator[] share one null, and appending goes
 * through Become, which clears a value before changing its kind.
 */
#include "engine/storage/json_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace orvane {
namespace {

// Lets operator[] return a reference even when nothing is found, so that lookups can be chained
// without checks.
const JsonValue& NullValue() {
  static const JsonValue kNull;
  return kNull;
}

// The double with the float's shortest decimal form, so that 4.99f is written as 4.99 and not as 4.989999771118164.
double Widen(float value) {
  std::array<char, 32> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  double widened = value;
  std::from_chars(digits.data(), end, widened);
  return widened;
}

std::optional<std::size_t> ParseIndex(std::string_view text) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  // The whole step must be a number: "12" gives 12, while "1x", "-1" and a number too large for
  // size_t give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return index;
}

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : kind_(Kind::kBool), integer_(value ? 1 : 0) {}
JsonValue::JsonValue(std::int64_t value) : kind_(Kind::kInteger), integer_(value) {}
JsonValue::JsonValue(float value) : JsonValue(Widen(value)) {}
JsonValue::JsonValue(double value) : kind_(Kind::kReal), real_(value) {}
JsonValue::JsonValue(const char* text) : JsonValue(std::string(text)) {}
JsonValue::JsonValue(std::string_view text) : JsonValue(std::string(text)) {}
JsonValue::JsonValue(std::string text) : kind_(Kind::kString), text_(std::move(text)) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// Takes its argument by value, so that a value can be replaced by one of its own members.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_ = std::move(other.text_);
  items_ = std::move(other.items_);
  keys_ = std::move(other.keys_);
  return *this;
}

JsonValue JsonValue::Array(std::initializer_list<JsonValue> items) {
  JsonValue array;
  array.kind_ = Kind::kArray;
  array.items_ = items;
  return array;
}

JsonValue JsonValue::Object(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
  JsonValue object;
  object.kind_ = Kind::kObject;
  // Of two equal keys the last value wins, in the first one's place, whereas Parse keeps the first
  // value.
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

bool JsonValue::AsBool(bool fallback) const { return IsBool() ? integer_ != 0 : fallback; }

int JsonValue::AsInt(int fallback) const {
  const auto number = WholeNumber();
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::int64_t JsonValue::AsInt64(std::int64_t fallback) const { return WholeNumber().value_or(fallback); }

double JsonValue::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(integer_);
  return kind_ == Kind::kReal ? real_ : fallback;
}

std::string JsonValue::AsString(std::string_view fallback) const { return IsString() ? text_ : std::string(fallback); }

std::optional<std::int64_t> JsonValue::WholeNumber() const {
  if (IsInteger()) return integer_;
  constexpr double kInt64Limit = 0x1p63;
  // The cast below is undefined outside int64, so 2^63 and beyond, infinity included, give
  // nothing. So does NaN, which is unequal to itself. 5.0 gives 5, and 5.5 nothing.
  if (kind_ != Kind::kReal || std::trunc(real_) != real_ || std::abs(real_) >= kInt64Limit) return std::nullopt;
  return static_cast<std::int64_t>(real_);
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  const JsonValue* member = Find(key);
  return member ? *member : NullValue();
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
  return index < items_.size() ? items_[index] : NullValue();
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  const auto found = std::ranges::find(keys_, key);
  return found == keys_.end() ? nullptr : &items_[found - keys_.begin()];
}

JsonValue* JsonValue::Find(std::string_view key) { return const_cast<JsonValue*>(std::as_const(*this).Find(key)); }

JsonValue* JsonValue::FindPath(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t dot = path.find('.');
  const std::string_view step = path.substr(0, dot);
  JsonValue* child = Find(step);
  // On an array the step is an index, on an object a key, even if it looks like a number. For
  // "rewards.0.num" the calls take "rewards", then "0", then "num".
  if (const auto index = ParseIndex(step); IsArray() && index && *index < items_.size()) child = &items_[*index];
  return child && dot != std::string_view::npos ? child->FindPath(path.substr(dot + 1)) : child;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
  if (JsonValue* member = Find(key)) return *member = std::move(value);
  return AppendMember(std::string(key), std::move(value));
}

// The arguments are held by value, so they survive when Become clears this value. A later append
// may move the items and leave the returned reference dangling.
JsonValue& JsonValue::AppendMember(std::string key, JsonValue value) {
  Become(Kind::kObject);
  keys_.push_back(std::move(key));
  return items_.emplace_back(std::move(value));
}

JsonValue& JsonValue::Append(JsonValue item) {
  Become(Kind::kArray);
  return items_.emplace_back(std::move(item));
}

void JsonValue::Erase(std::string_view key) {
  const auto found = std::ranges::find(keys_, key);
  if (found == keys_.end()) return;
  // The values go first, since erasing from keys_ makes `found` unusable.
  items_.erase(items_.begin() + (found - keys_.begin()));
  keys_.erase(found);
}

bool JsonValue::operator==(const JsonValue& other) const {
  // Integer 1 equals real 1.0, but the bool true equals neither.
  if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  if (!IsObject()) {
    return integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ && items_ == other.items_;
  }
  // Equal sizes and distinct keys make it enough to look up one side's keys in the other.
  return size() == other.size() && std::ranges::all_of(keys_, [&](const std::string& key) {
           return other.Contains(key) && other[key] == (*this)[key];
         });
}

void JsonValue::Become(Kind kind) {
  // Content survives only when the kind is already right: Append on an array adds to it, on a
  // string it drops the text first.
  if (kind_ == kind) return;
  *this = JsonValue();
  kind_ = kind;
}

}  // namespace orvane
