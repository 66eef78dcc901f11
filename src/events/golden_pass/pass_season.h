#pragma once

#include <vector>

#include "events/golden_pass/pass_data.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

/// What one cell of the track holds.
struct PassReward {
  int boxKind = 0;  // The chest's art; 0 or less for a single reward.
  std::vector<RewardStep> list;
};

/// One level of the track.
struct PassLevel {
  int need = 0;  // Crowns, from the level before.
  PassReward gold;
  PassReward free;
};

/// Entry i is level i + 1.
using PassSeason = std::vector<PassLevel>;

inline constexpr RewardStep kPassStartingGift{RewardType::TNT, 1};

/// Reads "Configs/skiseason", in which a level is [unused, need, gold, free] and a cell [box, [[type, count], ...]].
PassSeason LoadPassSeason();

/// Adds to the first entry of the same type that is also a count, or also a time; appends when there is none.
void MergePassReward(std::vector<RewardStep>& list, RewardStep reward);
/// All that was reached but not claimed, merged: the gold row first, and without the album's card packs.
std::vector<RewardStep> UnclaimedPassRewards(const PassData& data, const PassSeason& season);

/// Turns the pending crowns into levels. What is left over at the top of the track and would fill another level stays
/// pending.
void ApplyPassExperience(PassData& data, const PassSeason& season);

/// The card pack, 1 to 6, that a cell carries while the album is open; 0 for none.
int PassCardPack(int level, bool gold);

}  // namespace orvane
