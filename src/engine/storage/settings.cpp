/*
 * Keeps one map of texts, built in layers: the shipped defaults, then the data folder's
 * settings.json key by key, then what Override() sets. Get() and Override() both look keys up
 * through At(), which fails on one that is not in the map.
 */
#include "engine/storage/settings.h"

#include <map>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/storage/record.h"
#include "engine/storage/storage.h"

namespace orvane {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct SettingStore : Singleton<SettingStore> {
  SettingStore() {
    const auto usable = [](std::string_view text) {
      // A scratch map, so that testing a text leaves `values` untouched.
      Values read;
      return FromJsonText(text, read);
    };
    if (!FromJsonText(Catalog::Instance().Text("settings", usable), values)) {
      Fail("the shipped settings cannot be read");
    }

    // People write this file by hand, so a mistake leaves it in place to be corrected.
    const auto text = Storage::Instance().Read("settings.json");
    Values overrides;
    if (text && !FromJsonText(*text, overrides)) LogWarning("settings.json is not a JSON object of texts; ignoring it");
    for (const auto& [key, value] : overrides) {
      // An unknown key is added all the same, so Get() finds it after the warning.
      if (!values.contains(key)) LogWarning("settings.json has the unknown setting '{}'", key);
      values[key] = value;
    }
  }

  std::string& At(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) Fail("there is no setting '{}'", key);
    return found->second;
  }

  Values values;
};

}  // namespace

std::string Settings::Get(std::string_view key) { return SettingStore::Instance().At(key); }

// Changes the map in memory only, and cannot add a key.
void Settings::Override(std::string_view key, std::string_view value) { SettingStore::Instance().At(key) = value; }

}  // namespace orvane
