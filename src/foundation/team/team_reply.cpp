/*
 * Parses the reply once, in the constructor, and answers the checks from that envelope. Text that
 * does not parse leaves a null envelope, so it counts neither as a success nor as a refusal. The
 * raw text is kept for ForLog, which falls back on it when the envelope is no object.
 */
#include "foundation/team/team_reply.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvane {
namespace {

constexpr int kRefusalCode = 500;
constexpr std::array<std::string_view, 2> kCredentials = {"loginId", "token"};

// Recurses through arrays and objects, so a nested credential such as data.token in a login reply
// is blanked too, while its key stays visible.
JsonValue WithoutCredentials(const JsonValue& json) {
  if (!json.IsArray() && !json.IsObject()) return json;
  JsonValue clean = json.IsArray() ? JsonValue::Array() : JsonValue::Object();
  for (size_t i = 0; i < json.size(); ++i) {
    if (json.IsArray()) {
      clean.Append(WithoutCredentials(json[i]));
      continue;
    }
    const std::string& key = json.keys()[i];
    clean.Set(key, std::ranges::count(kCredentials, key) > 0 ? JsonValue("") : WithoutCredentials(json[i]));
  }
  return clean;
}

}  // namespace

TeamReply::TeamReply(const std::string& text) : text_(text), envelope_(JsonValue::Parse(text).value_or(JsonValue())) {}

bool TeamReply::readable() const { return envelope_.Contains("msg") || envelope_.Contains("code"); }

bool TeamReply::success() const { return envelope_["msg"].AsString() == "success"; }

bool TeamReply::refused() const {
  const JsonValue& code = envelope_["code"];
  return code.AsInt() == kRefusalCode || code.AsString() == std::to_string(kRefusalCode);
}

std::string TeamReply::ForLog() const {
  if (envelope_.IsObject()) return WithoutCredentials(envelope_).ToText();
  // There is no telling where a credential ends in a damaged reply, so it is cut off where one begins.
  size_t end = text_.size();
  // An absent name gives npos, the largest size_t, which min passes over. For example,
  // {"code":0,"token":"ab is cut to {"code":0,".
  for (const std::string_view credential : kCredentials) end = std::min(end, text_.find(credential));
  return text_.substr(0, end);
}

}  // namespace orvane
