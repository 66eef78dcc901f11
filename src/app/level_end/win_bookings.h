#pragma once

#include <map>

/// What the win popups write to the saves and tell the other features. The level and its coins were credited before.
namespace orvane {

/// For the decoration game; a champion round earns none.
inline constexpr int kPotionsPerWin = 10;

/// The places of the win popup's reward row, in their order.
enum class WinReward { kMergeBoxes, kPiggyCoins, kBooks, kRacePoints, kTaskTally, kPassSteps, kMilk };

/// Adds the round's points to the champion score, and posts that.
void CreditChampionRound();
/// Posts the level just won, unless it lies past the last one or `withheld` is set.
void PostWonLevel(bool withheld);
/// Ends the run of failures, credits the potions, and counts the win for the analytics, the daily task and the animals.
void BookWin();
/// Answers the points that the level just won has earned in the sky race.
int ScoreRaceWin();
/// Credits every running event with its share of the win, and answers the figures to show.
std::map<WinReward, int> CreditEventRewards();
/// Credits the level's coins a second time, for a video.
void DoubleWinCoins();
/// Whether the advert gates allow that video.
bool IsDoubleCoinsOffered();

}  // namespace orvane
