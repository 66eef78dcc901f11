#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "board/model/map_data.h"
#include "foundation/guide/guide_config.h"

namespace orvane {

/// A level with what goes with it.
struct CampaignLevel {
  int number = 0;
  MapData map;
  std::optional<GuideConfig> tutorial;
  ORVANE_FIELDS(number, map, tutorial)
};

/// The level files and tutorial records under a content folder. Whatever cannot be read or written is a fault.
class CampaignFiles {
 public:
  explicit CampaignFiles(std::filesystem::path content) : content_(std::move(content)) {}

  /// A file named mapN.json, and the tutorial that its content folder has for it. Any other name gives number 0.
  /// Nothing is mended, as the game's loader would.
  static CampaignLevel ReadFile(const std::filesystem::path& file);
  CampaignLevel Read(int number) const { return ReadFile(LevelPath(number)); }
  void Write(const CampaignLevel& level) const;
  /// One of the tables that the levels are made from.
  std::string Plan(std::string_view name) const;

 private:
  std::filesystem::path LevelPath(int number) const;
  std::filesystem::path TutorialPath(int number) const;

  std::filesystem::path content_;
};

}  // namespace orvane
