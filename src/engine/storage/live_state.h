#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json_value.h"

namespace orvane {

class SaveFileBase;

/// The running game's state as JSON, for tools. A key is the name of a root and a path of fields and indexes within it:
/// "Global.curLevel", "pref.is_sound", "GameConfig.walletData.coin", "GameConfig.gameProgress.has_unlocks.0".
class LiveState {
 public:
  struct Root {
    std::function<JsonValue()> read;
    std::function<bool(const JsonValue&)> write;  // Takes the whole root, and returns false when it does not fit.
  };

  static void Expose(std::string name, Root root);

  /// A save file, under its base name. `file` is not called until a key asks for it.
  ///
  ///   LiveState::ExposeSave("pack-data", [] { return &PackManager::Instance().file(); });
  static void ExposeSave(std::string name, std::function<SaveFileBase*()> file);

  /// Nothing for an unknown key.
  static std::optional<JsonValue> Get(std::string_view key);

  /// Also saves. False for an unknown key or a value of the wrong type.
  static bool Set(std::string_view key, const JsonValue& value);

  static std::vector<std::string> RootNames();
};

}  // namespace orvane
