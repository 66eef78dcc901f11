#pragma once

#include <array>
#include <string_view>

#include "board/model/map_data.h"

namespace orvane {

// What the rest of the game expects of a level because of its number.

/// The start popup teaches the boosters that are brought in, and a tutorial would stop their placement.
inline constexpr int kBroughtBoostersLevel = 7;
inline constexpr int kLastEasyLevel = 20;
/// The books event counts blue pieces, and a daily task green ones.
inline constexpr int kFirstLevelWithBlue = 24;
inline constexpr int kFirstLevelWithGreen = 31;
/// A task's tip names it.
inline constexpr int kFirstSuperHardLevel = 69;
inline constexpr int kHardLevelOfferLevel = 86;
/// Above it the rewards go by the number's last digit.
inline constexpr int kLastFreelyRatedLevel = 100;
/// Coin levels skip the statistics' checkpoints at 50 and 100, and champion rounds draw from 300 on.
inline constexpr int kFirstCoinLevel = 41;
inline constexpr int kLastCoinLevel = 299;

/// As the campaign's tables spell them.
inline constexpr std::array<std::string_view, 3> kDifficultyNames = {"normal", "hard", "super"};

inline constexpr int kFewestMoves = 15;
inline constexpr int kMostMoves = 40;

constexpr int DifficultyByLastDigit(int number) {
  if (number % 10 == 5) return kHardDifficulty;
  return number % 10 == 9 ? kSuperHardDifficulty : kNormalDifficulty;
}

}  // namespace orvane
