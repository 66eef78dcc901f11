#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/storage/json_value.h"

/// Makes a struct a record: lists its stored fields once, for both reading and writing.
///
///   struct Booster {
///     int num = 0;
///     std::string kind;
///     ORVANE_FIELDS(num, StoredAs("class", kind))
///   };
///
/// A field is a bool, integer, float, enum, string, Vec2, DateTime, JsonValue or record, or a vector, deque, array,
/// set, map, optional or shared_ptr of those. When reading, a missing or null field keeps its value (null empties an
/// optional) and an unknown one is ignored. A derived record lists its base's fields too. The member is a template only
/// so that files which never read or write the record do not compile it.
#define ORVANE_FIELDS(...)                       \
  template <class Visitor>                       \
  auto VisitFields(const Visitor& visitor) {     \
    return visitor(#__VA_ARGS__, {__VA_ARGS__}); \
  }

namespace orvane {

class DateTime;

enum class JsonForm {
  kFull,          // Every field; an empty optional is null.
  kOmitDefaults,  // Without the fields that are 0, false, "" or absent. An optional that holds a value is always kept.
};

template <class T>
JsonValue ToJson(const T& value, JsonForm form = JsonForm::kFull);

namespace record_detail {

/// Reads in place, and so may leave `value` half changed when it fails.
template <class T>
bool Read(const JsonValue& json, T& value);

template <class T>
concept Nullable = requires(T value) {
  value.reset();
  *value;
};
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept FixedArray = requires { std::tuple_size<T>::value; };
template <class T>
concept Collection = requires(T value) { value.begin(); };

/// One field of one record, with its type erased so that the code that walks a record is compiled once.
struct Field {
  template <class T>
    requires(!std::same_as<std::remove_const_t<T>, Field>)
  Field(T& value, const char* name = nullptr)
      : address(&value),
        stored_name(name),
        nullable(Nullable<T>),
        read([](const JsonValue& json, void* target) { return Read(json, *static_cast<T*>(target)); }),
        write([](const void* source, JsonForm form) { return ToJson(*static_cast<const T*>(source), form); }) {}

  void* address;
  const char* stored_name;  // Null when the field is stored under its own name.
  bool nullable;
  bool (*read)(const JsonValue& json, void* target);
  JsonValue (*write)(const void* source, JsonForm form);
};

/// `names` is the source text of the field list.
struct FieldReader {
  const JsonValue& json;
  bool operator()(std::string_view names, std::initializer_list<Field> fields) const;
};
struct FieldWriter {
  JsonForm form;
  JsonValue operator()(std::string_view names, std::initializer_list<Field> fields) const;
};
/// True when `json` is an object that holds at least one of the fields, or when there are none to hold.
struct FieldFinder {
  const JsonValue& json;
  bool operator()(std::string_view names, std::initializer_list<Field> fields) const;
};

template <class T>
concept Record = requires(T value, FieldWriter writer) { value.VisitFields(writer); };

bool ReadPlain(const JsonValue& json, bool& value);
bool ReadPlain(const JsonValue& json, float& value);
bool ReadPlain(const JsonValue& json, double& value);
bool ReadPlain(const JsonValue& json, std::string& value);
bool ReadPlain(const JsonValue& json, glm::vec2& value);
bool ReadPlain(const JsonValue& json, DateTime& value);
JsonValue WritePlain(glm::vec2 value);
JsonValue WritePlain(const DateTime& value);

template <class T>
bool ReadInteger(const JsonValue& json, T& value) {
  const auto number = json.WholeNumber();
  if (!number || static_cast<std::int64_t>(static_cast<T>(*number)) != *number) return false;
  value = static_cast<T>(*number);
  return true;
}

template <class T>
bool ReadNullable(const JsonValue& json, T& value) {
  using Held = std::remove_reference_t<decltype(*value)>;
  if constexpr (std::same_as<T, std::shared_ptr<Held>>) {
    value = std::make_shared<Held>();
  } else if (!value) {
    value = Held{};
  }
  return Read(json, *value);
}

/// Keys are texts in JSON, so a number used as a key is written in quotes.
template <class T>
bool ReadMap(const JsonValue& json, T& map) {
  map.clear();
  for (std::size_t i = 0; i < json.keys().size(); ++i) {
    const std::string& text = json.keys()[i];
    typename T::key_type key{};
    if (!Read(text, key) && !Read(JsonValue::Parse(text).value_or(text), key)) return false;
    if (!Read(json[i], map[key])) return false;
  }
  return json.IsObject();
}

template <class T>
bool ReadCollection(const JsonValue& json, T& collection) {
  if (!json.IsArray()) return false;
  if constexpr (FixedArray<T>) {
    for (std::size_t i = 0; i < collection.size(); ++i) {
      if (!Read(json[i], collection[i])) return false;
    }
  } else {
    collection.clear();
    for (const JsonValue& item : json.items()) {
      typename T::value_type element{};
      if (!Read(item, element)) return false;
      collection.insert(collection.end(), std::move(element));
    }
  }
  return true;
}

template <class T>
bool Read(const JsonValue& json, T& value) {
  if constexpr (std::same_as<T, JsonValue>) {
    value = json;
    return true;
  } else if (json.IsNull()) {
    if constexpr (Nullable<T>) value.reset();
    return true;
  } else if constexpr (requires { ReadPlain(json, value); }) {
    return ReadPlain(json, value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return ReadInteger(json, value);
  } else if constexpr (Record<T>) {
    return value.VisitFields(FieldReader{json});
  } else if constexpr (Nullable<T>) {
    return ReadNullable(json, value);
  } else if constexpr (Map<T>) {
    return ReadMap(json, value);
  } else {
    static_assert(Collection<T>, "This type cannot be stored: is its ORVANE_FIELDS missing?");
    return ReadCollection(json, value);
  }
}

}  // namespace record_detail

/// In a field list: stores the field under another name.
template <class T>
record_detail::Field StoredAs(const char* name, T& field) {
  return {field, name};
}

template <class T>
JsonValue ToJson(const T& value, [[maybe_unused]] JsonForm form) {
  namespace detail = record_detail;
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (detail::Record<T>) {
    return const_cast<T&>(value).VisitFields(detail::FieldWriter{form});
  } else if constexpr (std::is_convertible_v<T, JsonValue>) {
    return value;
  } else if constexpr (detail::Nullable<T>) {
    return value ? ToJson(*value, form) : JsonValue();
  } else if constexpr (detail::Map<T>) {
    auto object = JsonValue::Object();
    for (const auto& [key, item] : value) {
      const JsonValue name = ToJson(key);
      object.Set(name.IsString() ? name.AsString() : name.ToText(), ToJson(item, form));
    }
    return object;
  } else if constexpr (detail::Collection<T>) {
    auto array = JsonValue::Array();
    for (const auto& item : value) array.Append(ToJson(item, form));
    return array;
  } else {
    return detail::WritePlain(value);
  }
}

/// Reads over what `value` holds. Returns false, and changes nothing, when any part has the wrong type.
template <class T>
bool FromJson(const JsonValue& json, T& value) {
  if (json.IsNull() && !record_detail::Nullable<T> && !std::same_as<T, JsonValue>) return false;
  T changed = value;
  if (!record_detail::Read(json, changed)) return false;
  value = std::move(changed);
  return true;
}

/// Whether `json` holds any of the record's own fields at its top level. The full form always writes them all, so an
/// object that holds none of them (only unknown members, or none) was not written for this record. A record without
/// fields, and anything that is no record, always passes.
template <class T>
bool HoldsAnyField(const JsonValue& json, T& value) {
  if constexpr (record_detail::Record<T>) {
    return value.VisitFields(record_detail::FieldFinder{json});
  } else {
    return true;
  }
}

/// One line, with the fields in the order of their list.
template <class T>
std::string ToJsonText(const T& value, JsonForm form = JsonForm::kFull) {
  return ToJson(value, form).ToText();
}

template <class T>
bool FromJsonText(std::string_view text, T& value) {
  const auto json = JsonValue::Parse(text);
  return json && FromJson(*json, value);
}

}  // namespace orvane
