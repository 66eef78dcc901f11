#pragma once

#include <functional>

#include "foundation/state/singletons.h"

namespace orvane {

/// What the analytics report of the player's levels so far. A number in a name is how many recent levels it covers, and
/// "texiao" counts special pieces.
struct LevelStatistics {
  int count_all = 0;
  int count_10 = 0;
  int count_hard_all = 0;
  int count_hard_10 = 0;
  int winLevelCount = 0;
  int winHardLevelCount = 0;
  double texiao_count_all = 0;
  double texiao_count_10 = 0;
  double texiao_count_20 = 0;
  double texiao_count_50 = 0;
  double texiao_count_100 = 0;
  double texiao_hard_all = 0;
  double texiao_hard_10 = 0;
  double AvgRemainingMovesPct_all = 0;
  double AvgRemainingMovesPct_10 = 0;
  double AvgRemainingMovesPct_hard_all = 0;
  double AvgRemainingMovesPct_hard_10 = 0;
  double leftmoves_20 = 0;
  double leftmoves_50 = 0;
  double leftmoves_100 = 0;
  double oneTimeRate_10 = 0;
  double fuhuo_10 = 0;
};

/// Lets the level flow, which keeps the statistics, hand them to the analytics.
struct LevelStatsHook : BaseSingelton<LevelStatsHook> {
  std::function<LevelStatistics()> read = [] { return LevelStatistics{}; };
};

}  // namespace orvane
