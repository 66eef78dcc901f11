/*
 * Turns records into JSON objects and back, one type-erased Field at a time, and converts single
 * values such as floats, points and times. The field list arrives as source text beside the fields
 * themselves. Names are cut from that text in step with the fields, so one must be taken for each
 * field visited, in order.
 */
#include "engine/storage/record.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/format.h>

#include "engine/core/calendar.h"

namespace orvane::record_detail {
namespace {

constexpr int kTickDigits = 7;

// Takes the next entry off the source text of a field list. A comma inside StoredAs(...) does not end it.
std::string_view TakeName(std::string_view& names) {
  std::size_t length = 0;
  for (int depth = 0; length < names.size() && (names[length] != ',' || depth > 0); ++length) {
    if (names[length] == '(') ++depth;
    if (names[length] == ')') --depth;
  }
  std::string_view name = names.substr(0, length);
  // The last entry has no comma after it, and removing more than is left would be undefined.
  names.remove_prefix(std::min(length + 1, names.size()));
  if (name.starts_with(' ')) name.remove_prefix(1);
  if (name.ends_with(' ')) name.remove_suffix(1);
  return name;
}

std::string_view TakeStoredName(std::string_view& names, const Field& field) {
  // Taken even when StoredAs gives the name, or the later fields would get their neighbours'
  // names.
  const std::string_view own_name = TakeName(names);
  return field.stored_name ? field.stored_name : own_name;
}

bool IsDefault(const Field& field, const JsonValue& value) {
  // An optional that holds 0 is kept, since once dropped it would look like an empty one. Real 0.0
  // equals integer 0 here, so one test covers both.
  return value.IsNull() || (!field.nullable && (value == JsonValue(false) || value == JsonValue(0) || value == ""));
}

// The digits after the seconds' decimal point, as ticks.
std::optional<std::int64_t> ParseFraction(std::string_view text) {
  std::string digits(text);
  if (!std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
  // "5" becomes "5000000". Longer text is cut to seven digits, which also keeps it within the
  // range of stoll.
  digits.resize(kTickDigits, '0');
  return std::stoll(digits);
}

}  // namespace

bool FieldReader::operator()(std::string_view names, std::initializer_list<Field> fields) const {
  return json.IsObject() && std::ranges::all_of(fields, [&](const Field& field) {
           const JsonValue* member = json.Find(TakeStoredName(names, field));
           // A missing member passes and leaves its field as it was. A failure stops the walk with
           // earlier fields already changed, which FromJson hides by reading into a copy.
           return !member || field.read(*member, field.address);
         });
}

bool FieldFinder::operator()(std::string_view names, std::initializer_list<Field> fields) const {
  return fields.size() == 0 || (json.IsObject() && std::ranges::any_of(fields, [&](const Field& field) {
                                  return json.Find(TakeStoredName(names, field)) != nullptr;
                                }));
}

JsonValue FieldWriter::operator()(std::string_view names, std::initializer_list<Field> fields) const {
  auto object = JsonValue::Object();
  for (const Field& field : fields) {
    const std::string_view name = TakeStoredName(names, field);
    JsonValue value = field.write(field.address, form);
    // AppendMember does not search, so the stored names within one list must differ.
    if (form == JsonForm::kFull || !IsDefault(field, value)) object.AppendMember(std::string(name), std::move(value));
  }
  return object;
}

bool ReadPlain(const JsonValue& json, bool& value) {
  value = json.AsBool(value);
  return json.IsBool();
}

bool ReadPlain(const JsonValue& json, float& value) {
  if (!json.IsNumber()) return false;
  // Clamped, since the shortest decimal form of the largest float lies just beyond it.
  constexpr double kLargest = std::numeric_limits<float>::max();
  // 1e300 is read as the largest float, not refused.
  value = static_cast<float>(std::clamp(json.AsDouble(), -kLargest, kLargest));
  return true;
}

bool ReadPlain(const JsonValue& json, double& value) {
  value = json.AsDouble(value);
  return json.IsNumber();
}

bool ReadPlain(const JsonValue& json, std::string& value) {
  value = json.AsString(value);
  return json.IsString();
}

// {"x": 1, "y": 2}, or in a hand-written table [1, 2].
bool ReadPlain(const JsonValue& json, glm::vec2& value) {
  // Both items must be there: [1] fails, since ReadPlain refuses null. In the object form Read
  // lets a missing x or y keep its value.
  if (json.IsArray()) return ReadPlain(json[0], value.x) && ReadPlain(json[1], value.y);
  return json.IsObject() && Read(json["x"], value.x) && Read(json["y"], value.y);
}

JsonValue WritePlain(glm::vec2 value) { return JsonValue::Object({{"x", value.x}, {"y", value.y}}); }

// "2026-03-03 12:00:00", with a fraction only when there is one.
bool ReadPlain(const JsonValue& json, DateTime& value) {
  const std::string text = json.AsString();
  const std::size_t point = text.find('.');
  const auto whole = DateTime::Parse(text.substr(0, point));
  const auto fraction = ParseFraction(point == std::string::npos ? "" : text.substr(point + 1));
  if (!whole || !fraction) return false;
  value = DateTime::FromTicks(whole->ticks() + *fraction);
  return true;
}

JsonValue WritePlain(const DateTime& value) {
  const std::int64_t fraction = value.ticks() % DateTime::kTicksPerSecond;
  // The leading zeros matter: 5000 ticks are written as .0005000, while .5000 would be read back
  // as 5000000 ticks.
  return fraction == 0 ? value.ToString() : fmt::format("{}.{:0{}}", value.ToString(), fraction, kTickDigits);
}

}  // namespace orvane::record_detail
