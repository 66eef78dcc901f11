#pragma once

#include <map>
#include <string_view>

#include "dev/levels/model/campaign_files.h"

namespace orvane {

/// The levels that are drawn by hand, by number. content/campaign/opening.txt explains its own notation.
std::map<int, CampaignLevel> ReadOpening(std::string_view text);

}  // namespace orvane
