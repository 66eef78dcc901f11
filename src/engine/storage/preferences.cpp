/*
 * Keeps small values in one map inside a save file. Getters read through Lookup, setters write
 * through Store, and a change is followed by a call to Save. Expose offers the same map to
 * LiveState, with the registered defaults filled in.
 */
#include "engine/storage/preferences.h"

#include <map>

#include "engine/core/singleton.h"
#include "engine/storage/live_state.h"
#include "engine/storage/save_file.h"

namespace orvane {
namespace {

using Values = std::map<std::string, JsonValue, std::less<>>;

struct PreferenceStore : Singleton<PreferenceStore> {
  SaveFile<Values> file{"Preferences.save"};
  // Used only for what LiveState reads; the getters do not look here.
  Values defaults;
};

SaveFile<Values>& File() { return PreferenceStore::Instance().file; }

JsonValue Lookup(std::string_view key) {
  const auto found = File()->find(key);
  return found == File()->end() ? JsonValue() : found->second;
}

void Store(std::string_view key, JsonValue value) {
  // Setting a key to the value it already has causes no save.
  if (Lookup(key) == value) return;
  File()->insert_or_assign(std::string(key), std::move(value));
  File().Save();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Lookup(key).AsInt(fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) {
  // FromJson leaves its target alone when the key is missing or holds no number, so the parameter
  // can serve as the result.
  FromJson(Lookup(key), fallback);
  return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Lookup(key).AsString(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Store(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, value); }

bool Preferences::HasKey(std::string_view key) { return !Lookup(key).IsNull(); }

void Preferences::DeleteKey(std::string_view key) {
  if (File()->erase(std::string(key)) > 0) File().Save();
}

void Preferences::DeleteAll() {
  File().Reset();
  File().Save();
}

void Preferences::SetDefault(std::string_view key, int value) {
  PreferenceStore::Instance().defaults.insert_or_assign(std::string(key), value);
}

void Preferences::Expose() {
  const auto read = [] {
    // Stored values go over the defaults: with a default of 1 and a stored 0, the key shows 0.
    Values shown = PreferenceStore::Instance().defaults;
    for (const auto& [key, value] : *File()) shown.insert_or_assign(key, value);
    return ToJson(shown);
  };
  const auto write = [](const JsonValue& json) {
    if (!File().Assign(json)) return false;
    File().Save();
    return true;
  };
  LiveState::Expose("pref", {.read = read, .write = write});
}

}  // namespace orvane
