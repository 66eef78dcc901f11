/*
 * Keeps the state of lucky bingo in the saved progress and applies its rules, without any drawing.
 * A flip spends a card, records the cell, finds the lines it has completed and turns them into
 * filled boxes; the third box pays the grid out and moves on to the next. The results tell the
 * screen what to show, because by then the save may already describe the next grid.
 */
#include "events/bingo/bingo_rules.h"

#include <algorithm>

#include "engine/storage/table.h"
#include "foundation/save/save_manager.h"

namespace orvane::bingo {
namespace {

// Levels beyond 9 go on with the rewards of entry 9.
constexpr int kLastTableEntry = 9;

void Grant(int level, int box) { SaveManager::Instance().SaveRewardData({BoxReward(level, box)}, "lucky_bingo"); }

// Returns the boxes paid here: with box 0 claimed earlier, that is {1, 2}. The rewards and the
// bonus depend on the finished level, so they must be handled before the level goes up.
std::vector<int> FinishGrid() {
  GameProgress& progress = SavedProgress();
  std::vector<int> paid;
  for (int box = 0; box < kBoxCount; ++box) {
    // The last box is tested first because IsClaimed has no bit for it: box 2 would ask for 3, the
    // bits of both other boxes.
    if (box == kLastBox || !IsClaimed(box)) Grant(progress.bingoLevel, paid.emplace_back(box));
  }
  if (IsSmallGrid(progress.bingoLevel)) progress.bingoCardNum += kBonusCards;
  ++progress.bingoLevel;
  progress.bingoCount = 0;
  progress.bingoRewardGet = 0;
  progress.bingoNumList.clear();
  return paid;
}

}  // namespace

std::vector<Line> LinesThrough(int key, int side, const std::vector<int>& flipped) {
  // Key 7 on side 4 has row 1 and column 2. Its row is 5 to 8, its column 3, 7, 11, 15, and as 1 +
  // 2 + 1 equals the side, it also lies on the diagonal 4, 7, 10, 13.
  const int row = (key - 1) / side;
  const int column = (key - 1) % side;
  std::vector<Line> lines;
  const auto consider = [&](int first, int stride) {
    Line line;
    for (int i = 0; i < side; ++i) line.push_back(first + i * stride);
    if (std::ranges::all_of(line, [&](int cell) { return std::ranges::count(flipped, cell); })) lines.push_back(line);
  };
  consider(row * side + 1, 1);
  consider(column + 1, side);
  if (row == column) consider(1, side + 1);
  if (row + column + 1 == side) consider(side, side - 1);
  return lines;
}

std::vector<int> UnflippedKeys() {
  const int side = GridSide(SavedProgress().bingoLevel);
  std::vector<int> keys;
  for (int key = 1; key <= side * side; ++key) {
    if (!std::ranges::count(SavedProgress().bingoNumList, key)) keys.push_back(key);
  }
  return keys;
}

const RewardStep& BoxReward(int level, int box) {
  const auto& tiers = Table<BookConfigs>("UI/LuckyBingo/BingoConfigs").list;
  return At(At(tiers, std::clamp(level, 0, kLastTableEntry)).list, box);
}

// Box 1 adds 1 to the stored sum and box 2 adds 2, which makes them its two bits.
bool IsClaimed(int box) { return SavedProgress().bingoRewardGet & (box + 1); }

int UnclaimedBoxes() {
  const int filled = SavedProgress().bingoCount;
  // The last box is left out, as it is paid the moment it is filled.
  return (filled >= 1 && !IsClaimed(0)) + (filled >= 2 && !IsClaimed(1));
}

// The box must be 0 or 1 and still unclaimed: adding box 0's 1 twice would give 2, which reads as
// box 1 claimed.
void Claim(int box) {
  SavedProgress().bingoRewardGet += box + 1;
  Grant(SavedProgress().bingoLevel, box);
}

FlipResult Flip(int key) {
  GameProgress& progress = SavedProgress();
  --progress.bingoCardNum;
  // The cell must be recorded before the search, which counts only recorded cells as flipped.
  progress.bingoNumList.push_back(key);
  FlipResult result{.lines = LinesThrough(key, GridSide(progress.bingoLevel), progress.bingoNumList)};
  // Lines beyond the third box fill nothing: with two boxes filled, a flip that completes two
  // lines yields only box 2.
  while (result.filled.size() < result.lines.size() && progress.bingoCount < kBoxCount) {
    result.filled.push_back(progress.bingoCount++);
  }
  if (progress.bingoCount >= kBoxCount) result.paid = FinishGrid();
  SaveManager::Instance().SaveGameData();
  return result;
}

DateTime EventEnd(DateTime now, int bingo_type) {
  const int weekday = static_cast<int>(now.weekday());
  // Counts whole days from today's midnight. On a Tuesday (2) the weekday event ends in 5 - 2 = 3
  // days; on a Friday (5) the weekend event ends in 2 + 1 = 3, and on a Sunday (0) in 1.
  return now.date().AddDays(bingo_type == 0 ? 5 - weekday : (7 - weekday) % 7 + 1);
}

}  // namespace orvane::bingo
