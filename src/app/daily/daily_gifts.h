#pragma once

#include <array>

#include "foundation/rewards/reward_model.h"

namespace orvane {

/// The gift of one sign-in day: a reward, an avatar or a banner.
struct DailyGift {
  RewardStep reward;
  int avatar = 0;
  int banner = 0;
};

inline constexpr std::array<DailyGift, 7> kDailyGifts = {{
    {.reward = {RewardType::Coin, 500}},
    {.reward = {RewardType::limitLife, -60}},
    {.avatar = 10},
    {.reward = {RewardType::Coin, 500}},
    {.reward = {RewardType::Hammer, 3}},
    {.reward = {RewardType::Coin, 500}},
    {.banner = 3},
}};

/// The run happens once, from level 16, and only while the server's date is known.
bool DailySignInIsRunning();
/// Any server date other than that of the last claim unlocks the next day.
bool DailyGiftIsDue();
/// Books the next day, grants its gift and announces it.
void ClaimDailyGift();

}  // namespace orvane
