#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/record.h"
#include "engine/storage/save_file.h"
#include "foundation/util/vector2_int_new.h"

namespace orvane {

/// The board is 7 cells wide and 9 high; cells count from the bottom left.
inline constexpr int kMergeColumns = 7;
inline constexpr int kMergeRows = 9;
inline constexpr int kMergeKinds = 6;

/// One row of the item table.
struct MergeConfig {
  std::string key;  ///< The language key of the item's name.
  std::string id;
  std::string name;
  int level = 0;
  int price = 0;   ///< Coins, in the shop.
  int energy = 0;  ///< Given when the item is delivered in an order.
  int sell = 0;    ///< Given when the item is sold.
};

/// One occupied cell. `row` is the column and `col` the row, as the file has always had them.
struct MergeData {
  std::string ids;
  int row = 0;
  int col = 0;
  int maxSocre = 0;
  int curSocre = 0;
  bool islocked = false;
  ORVANE_FIELDS(ids, row, col, maxSocre, curSocre, islocked)
};

/// One open order: every item must stand unlocked on the board at once.
struct OrderData {
  std::vector<std::string> mergeIds;
  ORVANE_FIELDS(mergeIds)
};

/// One entry of the shop's stock.
struct MergeShopStep {
  std::string mergeId;
  int maxCount = 0;
  int curCount = 0;
  ORVANE_FIELDS(mergeId, maxCount, curCount)
};

/// The merge event's whole state, in "MergeConfigs.save".
struct MergeConfigData {
  std::vector<MergeData> dataList;
  /// Per kind, the highest level made by merging this season.
  std::vector<int> order_max_level;
  bool order_unlock_3 = false;
  bool order_unlock_4 = false;
  bool order_unlock_5 = false;
  bool order_unlock_6 = false;
  std::vector<OrderData> order_datas;
  int seedCount = 0;
  bool hasSeed = false;
  std::optional<Vector2IntNew> seedVec;
  std::optional<std::vector<MergeShopStep>> shopLists;
  int shopRefleshDay = 0;  ///< Day of the year of the last stock draw; 0 is none.
  int mergeBoxNum = 0;
  bool merge_open = false;
  int merge_type = 0;
  int start_month = 0;  ///< 1 to 12; 0 is never.
  /// Per kind, the levels the player has seen this season.
  std::optional<std::vector<int>> unlockItems1, unlockItems2, unlockItems3, unlockItems4, unlockItems5, unlockItems6;
  int guide_index = 0;  ///< 0 to 3.

  std::optional<std::vector<int>>& UnlockItems(int kind);
  /// The open flag of kinds 3 to 6; none for kinds 1 and 2, which are always open.
  bool* KindFlag(int kind);

  /// Boxes cannot be fewer than none.
  void AfterRead() { ReadNegativeCountsAsZero("The merge board's save", {{"mergeBoxNum", &mergeBoxNum}}); }

  ORVANE_FIELDS(dataList, order_max_level, order_unlock_3, order_unlock_4, order_unlock_5, order_unlock_6, order_datas,
                seedCount, hasSeed, seedVec, shopLists, shopRefleshDay, mergeBoxNum, merge_open, merge_type,
                start_month, unlockItems1, unlockItems2, unlockItems3, unlockItems4, unlockItems5, unlockItems6,
                guide_index)
};

/// An item id is kind × 10000 + level.
constexpr int MergeKindOf(int id) { return id / 10000; }
constexpr int MergeLevelOf(int id) { return id % 10; }
constexpr int MergeIdOf(int kind, int level) { return kind * 10000 + level; }
/// Kinds 1 to 5 have 8 levels, kind 6 has 6.
constexpr int MergeTopLevel(int id) { return id > 59999 ? 6 : 8; }

}  // namespace orvane
