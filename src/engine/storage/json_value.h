#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

/// Free-form JSON, for data whose shape is not known in advance. Objects keep their members in order. Reading never
/// fails: a missing member is null, and a value of another kind gives the fallback.
///
///   const std::string token = reply["data"]["token"].AsString();
///   auto event = JsonValue::Object({{"level", 7}, {"result", "win"}});
class JsonValue {
 public:
  enum class Kind : std::uint8_t { kNull, kBool, kInteger, kReal, kString, kArray, kObject };

  /// Implicit, so that plain values can be written wherever JSON is expected.
  JsonValue();
  JsonValue(bool value);
  JsonValue(std::int64_t value);
  template <std::integral Integer>
  JsonValue(Integer value) : JsonValue(static_cast<std::int64_t>(value)) {}
  JsonValue(float value);
  JsonValue(double value);
  JsonValue(const char* text);
  JsonValue(std::string_view text);
  JsonValue(std::string text);

  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(JsonValue other) noexcept;
  ~JsonValue();

  static JsonValue Array(std::initializer_list<JsonValue> items = {});
  static JsonValue Object(std::initializer_list<std::pair<std::string_view, JsonValue>> members = {});

  /// Nothing for malformed or absurdly nested input. Of a key written twice the first value holds.
  static std::optional<JsonValue> Parse(std::string_view text);
  static std::optional<JsonValue> ParseCbor(std::string_view bytes);

  std::string ToText() const;
  std::string ToIndentedText() const;
  std::string ToAsciiText() const;  // Other characters become \u escapes.
  std::string ToCbor() const;

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::kNull; }
  bool IsBool() const { return kind_ == Kind::kBool; }
  bool IsInteger() const { return kind_ == Kind::kInteger; }
  bool IsNumber() const { return kind_ == Kind::kInteger || kind_ == Kind::kReal; }
  bool IsString() const { return kind_ == Kind::kString; }
  bool IsArray() const { return kind_ == Kind::kArray; }
  bool IsObject() const { return kind_ == Kind::kObject; }

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;  // Also the fallback for a fraction or a number that does not fit.
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;
  std::optional<std::int64_t> WholeNumber() const;

  /// An array's items, or an object's values in the order of keys().
  const std::vector<JsonValue>& items() const { return items_; }
  const std::vector<std::string>& keys() const { return keys_; }
  std::size_t size() const { return items_.size(); }

  const JsonValue& operator[](std::string_view key) const;
  const JsonValue& operator[](std::size_t index) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const JsonValue* Find(std::string_view key) const;
  JsonValue* Find(std::string_view key);

  /// Follows keys and array indexes joined by dots, as in "rewards.0.num". The empty path is the value itself.
  JsonValue* FindPath(std::string_view path);

  /// These turn a value of another kind into an empty object or array first, and return the stored value.
  JsonValue& Set(std::string_view key, JsonValue value);
  JsonValue& Append(JsonValue item);
  void Erase(std::string_view key);
  /// Set without its search, for a key that is known to be new.
  JsonValue& AppendMember(std::string key, JsonValue value);

  /// Numbers compare by value, and objects whatever the order of their members.
  bool operator==(const JsonValue& other) const;

 private:
  void Become(Kind kind);

  Kind kind_ = Kind::kNull;
  std::int64_t integer_ = 0;  // Holds a bool too.
  double real_ = 0;
  std::string text_;
  std::vector<JsonValue> items_;
  std::vector<std::string> keys_;
};

}  // namespace orvane
