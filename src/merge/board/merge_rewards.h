#pragma once

#include "foundation/rewards/reward_model.h"

namespace orvane {

/// What a reward box of tier `index` + 1 holds: with card packs while the album is open.
const BookStep& MergeBoxReward(int index);
/// Announces a reward box's contents, and grants them when the player claims. The tier-8 box also gives the event's
/// avatar and banner.
void OpenMergeRewardBox(int index);
/// The grant itself, saved with the board so that the box cannot pay twice.
void ClaimMergeRewardBox(int index);

}  // namespace orvane
