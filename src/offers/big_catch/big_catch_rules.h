#pragma once

#include <array>

#include "foundation/store/gift_catalogue.h"

namespace orvane {

struct PackData;

inline constexpr int kBigCatchFromLevel = 10;
/// In levels won since the week began.
inline constexpr std::array kBigCatchMilestones = {1, 2, 3, 5, 8, 15, 20, 30, 50, 100};

/// What a week of the big catch costs, and pays at each milestone.
struct BigCatchTier {
  GiftID gift;
  std::array<int, kBigCatchMilestones.size()> coins;

  int total() const;
};

/// This week's tier, which is the same before and after its purchase.
const BigCatchTier& BigCatchTierOf(const PackData& data);
bool IsBigCatchClaimed(const PackData& data, int milestone);
/// The milestones that are reached and not claimed, whether the week was bought or not.
int WaitingBigCatchRows(const PackData& data);
/// Their coins, if it was.
int UnclaimedBigCatchCoins(const PackData& data);

}  // namespace orvane
