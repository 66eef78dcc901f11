#pragma once

#include <string>
#include <vector>

#include "dev/levels/model/survey.h"
#include "foundation/guide/guide_config.h"

namespace orvane {

// The sorts of step that the campaign's tutorials use. Each keeps its text clear of the cells that it lights.

/// Asks for the level's best fixed move, and lights `also_lit` with it. A level without one is a fault.
GuideStep SwapStep(const LevelSurvey& survey, std::string text, const std::vector<Cell>& also_lit = {});
/// Lights the cells, until a tap anywhere.
GuideStep ShowStep(const LevelSurvey& survey, std::string text, const std::vector<Cell>& lit);
/// Points at the booster that the level unlocks.
GuideStep ButtonStep(std::string text);
/// Asks for that booster to be used on the cell.
GuideStep AimStep(const LevelSurvey& survey, std::string text, Cell cell, const std::vector<Cell>& lit);

}  // namespace orvane
