#pragma once

#include <array>
#include <string_view>

#include "board/model/cell.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

/// One of the boosters that are used inside a level.
struct BarBooster {
  RewardType reward;
  /// At this level it is taught, and free.
  int unlock_level;
  std::string_view title_key;
  std::string_view detail_key;
  std::string_view sound;
  /// The layout of what is seen at work on the board.
  std::string_view prop;
};

inline constexpr std::array kBarBoosters = {
    BarBooster{RewardType::Hammer, 8, "Hammer", "hammer_dscp", "booster_hammer", "game_prefabs/tool1"},
    BarBooster{RewardType::Glove, 14, "Iron", "propeller_dscp", "booster_glove", "game_prefabs/tool2"},
    BarBooster{RewardType::Cannon, 17, "Scissors", "cannon_dscp", "booster_hammer", "game_prefabs/tool3"},
    BarBooster{RewardType::Dice, 19, "Paintbrush", "dice_dscp", "booster_hammer", "game_prefabs/tool4"},
};
inline constexpr int kBarBoosterCount = kBarBoosters.size();
inline constexpr int kDiceBooster = 3;

/// Sets a booster to work on a cell, and keeps the turn open until it has struck. `button` is where the hammer sets
/// out from, in world units.
void FireBarBooster(const BarBooster& booster, Cell cell, Vec2 button);

void RegisterBarBoosterProps();

}  // namespace orvane
