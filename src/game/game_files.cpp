/*
 * Holds the fixed list of files that the Game constructor hands to the storage as the game's own.
 */
#include "game/game_files.h"

namespace orvane {

std::span<const std::string_view> GameFiles() {
  // Static, because the returned span owns nothing and would dangle over an array that ended with
  // the call.
  static constexpr std::string_view kFiles[] = {
      "GameConfig.save",     "UserConfig.save",    "VideoConfig.save",        "RmbUserConfig.save",
      "AdSwitchConfig.save", "Preferences.save",   "LevelRecordData.save",    "pack-data.json",
      "Pass-data.json",      "book-data.json",     "PasterConfigs.save",      "BoxingDuelConfig.save",
      "TaskConfigData.save", "SkyRaceConfig.save", "DecorConfig.save",        "AnimalsConfigs.save",
      "MergeConfigs.save",   "IceCreamBoard.save", "Resources/maps/map*.txt", "Resources/test_device.json",
  };
  return kFiles;
}

}  // namespace orvane
