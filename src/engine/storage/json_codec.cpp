// JsonValue to and from text and CBOR. This is the only file that sees the JSON library, which is slow to compile.
#include <algorithm>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/storage/json_value.h"

namespace orvane {
namespace {

using Document = nlohmann::ordered_json;

// Copying, comparing and destroying a value all recurse, so outside input must not choose the depth.
constexpr std::size_t kMaxDepth = 64;

// Builds a JsonValue from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<Document> {
 public:
  JsonValue Take() { return std::move(root_); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override {
    // A number above the int64 range becomes a real and may lose digits: 9223372036854775807 stays
    // an integer, 9223372036854775808 does not.
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& text) override { return Add(std::move(text)); }
  // JsonValue has no kind for raw bytes, so a CBOR byte string makes the whole parse fail.
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
  bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& text) override {
    // The key waits here until its value is complete. For a nested container that is only when it
    // closes, so each level needs its own slot.
    open_.back().next_key = std::move(text);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Document::exception&) override { return false; }

 private:
  struct OpenContainer {
    JsonValue value;
    std::string next_key;
    std::unordered_set<std::string> seen_keys;
  };

  // Gives a finished value to the innermost open container, or makes it the result when none is
  // open.
  bool Add(JsonValue value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    auto& [container, key, seen_keys] = open_.back();
    if (container.IsArray()) {
      container.Append(std::move(value));
    } else if (seen_keys.insert(key).second) {
      // A repeated key does not get this far: {"a": 1, "a": 2} keeps 1. The set stands in for the
      // search that AppendMember leaves out. It holds its own copy, so the key can be moved.
      container.AppendMember(std::move(key), std::move(value));
    }
    return true;
  }

  bool Open(JsonValue container) {
    open_.push_back({.value = std::move(container)});
    // Returning false stops the parser. The new container is already counted, so 64 nested levels
    // pass and the 65th fails.
    return open_.size() <= kMaxDepth;
  }

  bool Close() {
    // The value must leave the stack before the pop destroys its slot, and the pop must come
    // before Add, so that Add sees the parent.
    JsonValue finished = std::move(open_.back().value);
    open_.pop_back();
    return Add(std::move(finished));
  }

  JsonValue root_;
  std::vector<OpenContainer> open_;
};

std::optional<JsonValue> Build(std::string_view input, Document::input_format_t format) {
  ValueBuilder builder;
  // False covers malformed input as well as an event that the builder refused, so a half-built
  // value is never handed out.
  if (!Document::sax_parse(input.begin(), input.end(), &builder, format)) return std::nullopt;
  return builder.Take();
}

Document ToDocument(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::kNull:
      break;
    case JsonValue::Kind::kBool:
      return value.AsBool();
    case JsonValue::Kind::kInteger:
      return value.AsInt64();
    case JsonValue::Kind::kReal:
      return value.AsDouble();
    case JsonValue::Kind::kString:
      return value.AsString();
    case JsonValue::Kind::kArray: {
      Document::array_t array;
      array.reserve(value.size());
      for (const JsonValue& item : value.items()) array.push_back(ToDocument(item));
      return array;
    }
    case JsonValue::Kind::kObject: {
      Document::object_t object;
      object.reserve(value.size());
      // Appends without looking for an equal key, which relies on the keys of a JsonValue being
      // distinct.
      for (std::size_t i = 0; i < value.size(); ++i) object.emplace_back(value.keys()[i], ToDocument(value[i]));
      return object;
    }
  }
  return nullptr;
}

// The library takes a negative indent as a request for no line breaks; zero would still put each
// item on its own line.
constexpr int kOneLine = -1;

std::string Dump(const JsonValue& value, int indent, bool ascii_only) {
  // With its default handler the library throws on text that is not valid UTF-8. This one writes a
  // replacement character instead.
  return ToDocument(value).dump(indent, ' ', ascii_only, Document::error_handler_t::replace);
}

// The library recurses once for each string of indefinite length nested in another, before any event can stop it.
// Nothing we write has such strings, let alone a long run of their opening bytes.
bool NestsOpenEndedStrings(std::string_view bytes) {
  constexpr int kAbsurdRun = 1024;
  return std::ranges::any_of(std::string_view("\x5f\x7f"), [&](char opener) {
    return std::search_n(bytes.begin(), bytes.end(), kAbsurdRun, opener) != bytes.end();
  });
}

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) { return Build(text, Document::input_format_t::json); }

std::optional<JsonValue> JsonValue::ParseCbor(std::string_view bytes) {
  if (NestsOpenEndedStrings(bytes)) return std::nullopt;
  return Build(bytes, Document::input_format_t::cbor);
}

std::string JsonValue::ToText() const { return Dump(*this, kOneLine, false); }
std::string JsonValue::ToIndentedText() const { return Dump(*this, 2, false); }
std::string JsonValue::ToAsciiText() const { return Dump(*this, kOneLine, true); }

std::string JsonValue::ToCbor() const {
  std::string bytes;
  Document::to_cbor(ToDocument(*this), bytes);
  return bytes;
}

}  // namespace orvane
