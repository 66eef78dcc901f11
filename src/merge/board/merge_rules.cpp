/*
 * Holds the event's arithmetic: board cells and positions, the sharing out of energy, and what the
 * shop stocks. It keeps no state of its own, and callers pass in open kinds, best levels and known
 * ids as functions. Only DrawShopStock uses chance.
 */
#include "merge/board/merge_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"

namespace orvane::merge_rules {
namespace {

/// The board's centre sits this far below the middle of the cells.
constexpr float kBoardDrop = 85;
constexpr float kHalfWidth = 3.5f;
constexpr float kHalfHeight = 4.5f;
constexpr float kCellOffset = 71;
constexpr int kMostAtOnce = 3;

constexpr std::array kStockByLevel = {0, 0, 20, 10, 5, 3, 1, 1};
constexpr std::array kEntriesByKind = {0, 1, 2, 1, 2, 2, 1};

}  // namespace

// r runs along x and c along y, the same order as the x and y of CellAt's result.
Vec2 CellCentre(int r, int c) {
  return {(r - kHalfWidth) * kGridSize + kCellOffset, (c - kHalfHeight) * kGridSize + kCellOffset - kBoardDrop};
}

// The point (0, -85) gives cell (3, 4). A point off the board gives a cell out of range, which is
// for OnBoard to rule out.
Vector2IntNew CellAt(Vec2 point) {
  // nearbyint rounds halves to even in the default rounding mode.
  return {static_cast<int>(std::nearbyint(point.x / kGridSize)) + 3,
          static_cast<int>(std::nearbyint((point.y + kBoardDrop) / kGridSize)) + 4};
}

bool OnBoard(Vector2IntNew cell) { return cell.x >= 0 && cell.x < kMergeColumns && cell.y >= 0 && cell.y < kMergeRows; }

// With need {5, 0, 2} and count 8, the first round offers 4 each and gives 4 and 2, with 2 over;
// the second gives item 0 its last 1. The gifts are {0, 4}, {2, 2}, {0, 1}, so an item can appear
// twice.
std::vector<EnergyGift> SpreadEnergy(std::vector<int> need, int count) {
  std::vector<EnergyGift> gifts;
  while (count > 0) {
    std::vector<int> locked;
    for (int i = 0; i < static_cast<int>(need.size()); ++i) {
      if (need[i] > 0) locked.push_back(i);
    }
    if (locked.empty()) break;
    // Counting `count` in keeps the share at 1 or more, so each round gives something and the loop
    // ends.
    const int n = std::min({count, kMostAtOnce, static_cast<int>(locked.size())});
    const int share = count / n;
    int surplus = 0;
    for (int k = 0; k < n; ++k) {
      const int item = locked[k];
      const int given = std::min(share, need[item]);
      need[item] -= given;
      surplus += share - given;
      gifts.push_back({item, given});
    }
    count = surplus;
  }
  return gifts;
}

int StockForLevel(int level) {
  return level >= 0 && level < static_cast<int>(kStockByLevel.size()) ? kStockByLevel[level] : 1;
}

// Never below 3, so a kind at best level 1 still offers levels 2 and 3.
int ShopLevelCap(int kind, int max_level) { return std::clamp(max_level, 3, kind >= 5 ? 4 : 6); }

int ShopEntriesOfKind(int kind) { return kind >= 1 && kind <= kMergeKinds ? kEntriesByKind[kind] : 0; }

// The limits fit kEntriesByKind with kinds opening in the order 4, 3, 5, 6, where full stocks hold
// 3, 5, 6, 8 and 9 entries. A stock of 3 with kind 4 open is thus out of date.
bool ShopRedrawsSameDay(int entries, const std::function<bool(int kind)>& open) {
  return (entries < 5 && open(4)) || (entries <= 5 && open(3)) || (entries < 8 && open(5)) || (entries <= 8 && open(6));
}

std::vector<std::string> DrawShopStock(const std::function<bool(int kind)>& open,
                                       const std::function<int(int kind)>& max_level,
                                       const std::function<bool(const std::string& id)>& exists) {
  std::vector<std::string> stock;
  for (int kind = 1; kind <= kMergeKinds; ++kind) {
    if (!open(kind)) continue;
    std::vector<int> levels;
    for (int level = 2; level <= ShopLevelCap(kind, max_level(kind)); ++level) levels.push_back(level);
    for (int entry = 0; entry < ShopEntriesOfKind(kind) && !levels.empty(); ++entry) {
      const int pick = Rng().Int(0, static_cast<int>(levels.size()));
      std::string id = std::to_string(MergeIdOf(kind, levels[pick]));
      // Taking the level out keeps a kind from offering it twice. An id that `exists` turns down
      // still uses up its entry, so the stock can be shorter.
      levels.erase(levels.begin() + pick);
      if (exists(id)) stock.push_back(std::move(id));
    }
  }
  return stock;
}

}  // namespace orvane::merge_rules
