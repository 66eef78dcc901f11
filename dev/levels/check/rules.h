#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "dev/levels/model/campaign_files.h"
#include "dev/levels/model/survey.h"

namespace orvane {

/// Collects the rules that a level breaks.
class Findings {
 public:
  bool Require(bool holds, std::string_view rule) {
    if (!holds) broken_.emplace_back(rule);
    return holds;
  }
  bool Require(bool holds, Cell cell, std::string_view rule) {
    return holds || Require(false, fmt::format("cell {},{}: {}", cell.r, cell.c, rule));
  }
  bool Require(bool holds, const PlacedObject& object, std::string_view rule) {
    return holds || Require(false, object.entry.cell(), fmt::format("{}: {}", object.info().name, rule));
  }

  const std::vector<std::string>& broken() const { return broken_; }

 private:
  std::vector<std::string> broken_;
};

/// The size, the codes and the outline. The other rules can be applied only to a level that passes these.
bool CheckFrame(const MapData& level, Findings& findings);
void CheckShape(const LevelSurvey& survey, Findings& findings);
void CheckObjects(const LevelSurvey& survey, Findings& findings);
void CheckTargets(const LevelSurvey& survey, Findings& findings);
/// What follows from the level's number, and its tutorial.
void CheckPlaceInCampaign(const CampaignLevel& level, const LevelSurvey& survey, Findings& findings);

}  // namespace orvane
