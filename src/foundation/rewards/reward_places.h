#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace orvane {

// Where the entries of a reward list stand, measured from the centre of what shows them.

/// Rows from the top, each of them centred.
std::vector<Vec2> CentredRows(int count, int columns, Vec2 pitch);

/// In the reward popup.
std::vector<Vec2> RewardPopupPlaces(int count);
/// A cluster over a chest. It has room for 12, and any more stand outside the screen.
std::vector<Vec2> BoxRewardPlaces(int count);
/// With more than 5, and more than 8, all stand at the centre.
std::vector<Vec2> BoxReward2Places(int count);
std::vector<Vec2> DoubleClaimPlaces(int count);

std::vector<Vec2> Lowered(std::vector<Vec2> places, float by);

}  // namespace orvane
