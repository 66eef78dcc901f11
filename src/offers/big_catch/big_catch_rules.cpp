/*
 * Works out which tier a week sells and which milestones are reached, claimed or still owed,
 * purely from the saved pack data.
 */
#include "offers/big_catch/big_catch_rules.h"

#include <algorithm>
#include <numeric>

#include "offers/packs/pack_data.h"

namespace orvane {
namespace {

// Ordered by earlier purchases, with coins in the order of kBigCatchMilestones. The first tier
// adds up to 5000 coins and the last to 16500.
constexpr auto kTiers = std::to_array<BigCatchTier>({
    {GiftID::bigcatch099, {50, 150, 200, 250, 300, 350, 400, 800, 1000, 1500}},
    {GiftID::addmovespack299, {100, 150, 200, 300, 400, 550, 800, 1000, 2000, 2500}},
    {GiftID::addmovespack499, {300, 400, 500, 600, 800, 1200, 1500, 2000, 2200, 2500}},
    {GiftID::coins5000, {500, 800, 1000, 1200, 1500, 1800, 2000, 2200, 2500, 3000}},
});

bool IsWaiting(const PackData& data, int milestone) {
  return data.bigcatch_start_level >= milestone && !IsBigCatchClaimed(data, milestone);
}

}  // namespace

int BigCatchTier::total() const { return std::accumulate(coins.begin(), coins.end(), 0); }

const BigCatchTier& BigCatchTierOf(const PackData& data) {
  // This week's purchase is already in the count, so it is taken off: a count of 3 with the pack
  // bought gives 2, the third tier. The clamp keeps later weeks on the last tier.
  const int earlier_purchases = data.bigcatch_buy_count - (data.bigcatch_is_buy ? 1 : 0);
  return kTiers[std::clamp<int>(earlier_purchases, 0, kTiers.size() - 1)];
}

bool IsBigCatchClaimed(const PackData& data, int milestone) {
  return std::ranges::count(data.bigcatch_claim_lv_list, milestone) > 0;
}

int WaitingBigCatchRows(const PackData& data) {
  return std::ranges::count_if(kBigCatchMilestones, [&](int milestone) { return IsWaiting(data, milestone); });
}

int UnclaimedBigCatchCoins(const PackData& data) {
  if (!data.bigcatch_is_buy) return 0;
  int coins = 0;
  for (size_t row = 0; row < kBigCatchMilestones.size(); ++row) {
    // On the first tier, with 5 levels won and only milestone 1 claimed, this adds 150, 200 and
    // 250, which makes 600.
    if (IsWaiting(data, kBigCatchMilestones[row])) coins += BigCatchTierOf(data).coins[row];
  }
  return coins;
}

}  // namespace orvane
