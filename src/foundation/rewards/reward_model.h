#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace orvane {

/// The kinds of reward. The codes are stored in tables and name the icons.
enum class RewardType : int {
  None = 0,
  Rocket = 1,  // The three boosters chosen before a level.
  TNT = 2,
  Lightball = 3,
  Hammer = 4,  // The four boosters used inside a level.
  Glove = 5,
  Cannon = 6,
  Dice = 7,
  Coin = 8,
  limitLife = 9,       // Unlimited lives.
  limitDbReward = 10,  // Double rewards.
  limitDbBook = 11,    // Double books score; only ever shown.
  cardPack_1 = 12,     // Sticker card packs, which are opened after the claim and never reach the wallet.
  cardPack_2 = 13,
  cardPack_3 = 14,
  cardPack_4 = 15,
  cardPack_5 = 16,
  cardPack_6 = 17,
};

constexpr bool IsBoosterReward(RewardType type) { return type >= RewardType::Rocket && type <= RewardType::Dice; }
constexpr bool IsCardPackReward(RewardType type) {
  return type >= RewardType::cardPack_1 && type <= RewardType::cardPack_6;
}

/// 1 to 6.
constexpr int CardPackNumber(RewardType type) {
  return static_cast<int>(type) - static_cast<int>(RewardType::cardPack_1) + 1;
}

inline std::string RewardIconPath(RewardType type) {
  return IsCardPackReward(type) ? "Reward/cardpack_" + std::to_string(CardPackNumber(type))
                                : "Reward/tool" + std::to_string(static_cast<int>(type));
}

/// One entry of a reward list.
struct RewardStep {
  RewardType type = RewardType::None;
  int num = 0;  // A count; zero or less stands for that many minutes of unlimited use, negated.

  constexpr int UnlimitedSeconds() const { return -60 * num; }
  bool operator==(const RewardStep&) const = default;
  ORVANE_FIELDS(type, num)
};

/// One tier of a reward table: a chest that opens at a threshold.
struct BookStep {
  int needs = 0;  // In the unit of the feature that owns the table.
  std::vector<RewardStep> list;
  int boxKind = 0;  // The chest's art, 1 to 6; 0 for a tier shown by its first reward.
  ORVANE_FIELDS(needs, list, boxKind)
};

/// A reward table, loaded with Table<BookConfigs>(path).
struct BookConfigs {
  std::vector<BookStep> list;
  int continueDay = 0;
  ORVANE_FIELDS(list, continueDay)
};

/// The bundle of a pack, an offer or a gift.
struct RewardConfig {
  std::string title;  // In the shop's table, the name of the GiftID that sells it.
  std::vector<RewardStep> list;
  bool isRemoveAd = false;
  int coin = 0;         // On top of the list.
  int unlimitLife = 0;  // Minutes, positive, unlike a limitLife step.
  int lives = 0;        // Only shown arriving on the home screen; no grant adds them.
  float price = 0;      // US dollars.
  ORVANE_FIELDS(title, list, isRemoveAd, coin, unlimitLife, lives, price)
};

/// A table of bundles, loaded with Table<ShopConfigs>(path).
struct ShopConfigs {
  std::vector<RewardConfig> configs;
  ORVANE_FIELDS(configs)
};

}  // namespace orvane
