#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// Small values by key that outlive the run: switches and one-time flags. A change is written at the end of the step.
/// A key that is missing, or holds another kind of value, gives the fallback.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// What "pref.KEY" answers while the key is missing, for a key whose readers fall back to this value.
  static void SetDefault(std::string_view key, int value);
  /// Makes the preferences reachable as "pref.KEY" in LiveState.
  static void Expose();
};

}  // namespace orvane
