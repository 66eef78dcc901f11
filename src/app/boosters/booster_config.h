#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

/// Boosters are sold, and given when they unlock, this many at a time.
inline constexpr int kBoostersPerPack = 3;
/// The first three are chosen before a level, and the other four are used inside it.
inline constexpr int kPreLevelBoosters = 3;

/// `index` counts all seven boosters from 0.
constexpr RewardType BoosterTypeAt(int index) { return static_cast<RewardType>(index + 1); }

struct BoosterData {
  std::string boosterName;  ///< In English, which is also its language key; and so is the detail.
  std::string detail;
  int price = 0;  ///< Coins for a pack.
  std::string sprite;
  ORVANE_FIELDS(boosterName, detail, price, sprite)
};

/// What the popups tell of the seven boosters, in the order of their reward types.
struct BoosterConfig {
  static const BoosterData& Entry(int index);

  std::vector<BoosterData> boosterDatas;
  ORVANE_FIELDS(boosterDatas)
};

}  // namespace orvane
