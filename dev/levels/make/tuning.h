#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "dev/levels/make/curriculum.h"
#include "dev/levels/model/campaign_files.h"

namespace orvane {

/// One design of a level at a given load; nothing where that cannot be laid out.
using LevelDesign = std::function<std::optional<CampaignLevel>(float load)>;
/// The moves in which one more try wins the level, playing on past its limit; above `most` when it has not won by then.
using MoveMeter = std::function<int(const CampaignLevel& level, int most)>;

/// The limit under which that share of such tries, in per cent, is won.
int LimitForWins(std::vector<int> moves_needed, int wins);

/// Changes the load until the design takes about the moves that it wishes for, then sets its limit from tries under
/// that limit, because the refill helps or hinders by the moves left. Nothing when no load gives a limit of 15 to 40.
std::optional<CampaignLevel> TuneLevel(const LevelDesign& design, const TuningGoal& goal, const MoveMeter& measure);

}  // namespace orvane
