#pragma once

#include <array>
#include <vector>

#include "engine/core/calendar.h"
#include "foundation/rewards/reward_model.h"

/// Lucky bingo's rules, on the main save's record. A cell's key counts from 1, row by row.
namespace orvane::bingo {

inline constexpr int kBoxCount = 3;
inline constexpr int kLastBox = kBoxCount - 1;
/// What the last box also pays on the small grids.
inline constexpr int kBonusCards = 4;
inline constexpr int kWeekendEvent = 1;

using Line = std::vector<int>;

constexpr bool IsSmallGrid(int level) { return level <= 1; }
constexpr int GridSide(int level) { return IsSmallGrid(level) ? 4 : 5; }

/// The full lines through the cell `key`: its row, its column, and the diagonals that it lies on.
std::vector<Line> LinesThrough(int key, int side, const std::vector<int>& flipped);
std::vector<int> UnflippedKeys();
const RewardStep& BoxReward(int level, int box);
/// For the first two boxes; the last goes with its grid.
bool IsClaimed(int box);
int UnclaimedBoxes();
void Claim(int box);

struct FlipResult {
  std::vector<Line> lines;
  /// The boxes that those lines have filled, in order.
  std::vector<int> filled;
  /// When the last box was filled: the boxes that were paid with the grid's end.
  std::vector<int> paid;
};

/// Spends a card on a cell. The third bingo pays what is unclaimed and deals the next grid, all in one save.
FlipResult Flip(int key);

/// Friday's first moment for the weekday event, Monday's for the weekend event.
DateTime EventEnd(DateTime now, int bingo_type);

}  // namespace orvane::bingo
