#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/model/piece_codes.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

// The specials that a player can bring into a level, and the layouts that present them.

struct BroughtBooster {
  RewardType reward;
  SpecialType special;
};

/// In the order of `Global().bringBoosts`, and of the roulette's icons.
inline constexpr std::array kBroughtBoosters = {
    BroughtBooster{RewardType::Rocket, SpecialType::Row_Clear},
    BroughtBooster{RewardType::TNT, SpecialType::Area_Clear},
    BroughtBooster{RewardType::Lightball, SpecialType::Color_Clear},
};

struct StreakGift {
  SpecialType special;
  std::string_view picture;
};

/// A win streak gives the first StreakGiftSize of these.
inline constexpr std::array kStreakGifts = {
    StreakGift{SpecialType::Row_Clear, "special/rocket"},
    StreakGift{SpecialType::Fly_Clear, "special/propeller"},
    StreakGift{SpecialType::Area_Clear, "special/tnt"},
    StreakGift{SpecialType::Color_Clear, "special/ball"},
};

inline constexpr int kLongestStreak = 3;
constexpr int StreakGiftSize(int streak) { return streak >= 1 && streak <= kLongestStreak ? streak + 1 : 0; }

/// Its child "icon" has the ToolIcon.
inline constexpr std::string_view kRoulettePath = "game_prefabs/adsBg";
inline constexpr std::string_view kGiftTrailPath = "UI/winstreak/Trail_tools";
/// Its first child holds the slots, and each of those a background and an icon.
inline std::string StreakBannerPath(int streak) { return "UI/winstreak/win_lv_" + std::to_string(streak); }

void RegisterBroughtBoosterLayouts();

}  // namespace orvane
