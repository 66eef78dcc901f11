#pragma once

#include <cstdint>
#include <optional>

#include "dev/levels/make/curriculum.h"
#include "dev/levels/model/campaign_files.h"

namespace orvane {

/// Draws up a level of that number, with a move limit that is only a wish. The seed decides its design, and `load`
/// (about 1) how much work there is in it. Nothing when that design breaks a rule or comes out poorly.
std::optional<CampaignLevel> ComposeLevel(const Curriculum& curriculum, int number, uint64_t seed, float load);

}  // namespace orvane
