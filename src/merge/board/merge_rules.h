#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "merge/board/merge_data.h"

namespace orvane {

/// The rules of the merge board that need no screen.
namespace merge_rules {

/// Distance between cell centres, in the board's units.
inline constexpr float kGridSize = 143;

/// The centre of cell (r, c), r from the left and c from the bottom.
Vec2 CellCentre(int r, int c);
/// The cell under a point of the board; it may lie outside the board. Halves round to even.
Vector2IntNew CellAt(Vec2 point);
bool OnBoard(Vector2IntNew cell);

/// One share of energy for entry `item` of the lock list.
struct EnergyGift {
  int item = 0;
  int amount = 0;
};
/// Spreads `count` over the items that still `need` energy, in list order: up to three at a time, in equal whole
/// shares; what an item cannot take goes round again, and the remainder of each division is lost.
std::vector<EnergyGift> SpreadEnergy(std::vector<int> need, int count);

/// A box holds this many items; the season's first holds the guide's three.
inline constexpr int kItemsPerBox = 10;
/// Whether a box with `inside` items left waits, when `free` cells besides its own are empty.
constexpr bool BoxWaits(int free, int inside) { return free + 1 < inside; }

/// What the shop holds of one entry of this level.
int StockForLevel(int level);
/// The highest level the shop offers of a kind, from the highest level merged.
int ShopLevelCap(int kind, int max_level);
/// How many entries of a kind the shop draws.
int ShopEntriesOfKind(int kind);
/// On the day of the last draw, whether a stock of this size is drawn again for the open kinds.
bool ShopRedrawsSameDay(int entries, const std::function<bool(int kind)>& open);
/// The ids of a new stock, kinds in order; `exists` says whether the table has an id.
std::vector<std::string> DrawShopStock(const std::function<bool(int kind)>& open,
                                       const std::function<int(int kind)>& max_level,
                                       const std::function<bool(const std::string& id)>& exists);

}  // namespace merge_rules
}  // namespace orvane
