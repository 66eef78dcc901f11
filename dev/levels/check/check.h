#pragma once

#include <string>
#include <vector>

#include "dev/levels/model/campaign_files.h"

namespace orvane {

/// Every rule that the level breaks, as far as that can be told without playing it. Number 0 has no rules of its own.
std::vector<std::string> CheckLevel(const CampaignLevel& level);
/// What levels 1 to the last lack as a whole: a mechanic, a target or a sort of cell that is never used, and the like.
std::vector<std::string> CheckCampaign(const std::vector<CampaignLevel>& levels);
/// The same for two levels with the same board and objects.
std::string LayoutOf(MapData level);

}  // namespace orvane
