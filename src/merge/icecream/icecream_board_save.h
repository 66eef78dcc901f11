#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace orvane {

class IceCreamScene;

/// The ice-cream board as it is kept between visits: the items on it, the items waiting off it, and the board's
/// progress. The season's milk, claims and purchase live in the pack record.
struct IceCreamBoardSaveData {
  static constexpr std::string_view BoardSaveFileName = "IceCreamBoard.save";
  static constexpr int CurrentVersion = 6;

  /// One item; `level` and `lockLevel` are written for reading by eye, and only `id` rebuilds the item.
  struct ElementData {
    int row = -1;
    int col = -1;
    std::string id;
    int level = 1;
    int lockLevel = 0;
    ORVANE_FIELDS(row, col, id, level, lockLevel)

    /// For an item that goes straight to the waiting list, without a cell.
    static ElementData Waiting(std::string id, int level = 1, int lockLevel = 0) {
      return {.row = -1, .col = -1, .id = std::move(id), .level = level, .lockLevel = lockLevel};
    }
    bool HasCell() const { return row != -1 || col != -1; }
  };

  int version = CurrentVersion;
  int rowCount = 7;
  int colCount = 15;
  int highestMergedLevel = 1;
  int currentCloudOrder = 1;
  int seedSpawnCount = 1;
  std::vector<ElementData> elements;
  std::vector<ElementData> removedElements;
  ORVANE_FIELDS(version, rowCount, colCount, highestMergedLevel, currentCloudOrder, seedSpawnCount, elements,
                removedElements)

  /// The defaults without a scene.
  static IceCreamBoardSaveData Capture(const IceCreamScene* scene);
  std::string ToJson(bool prettyPrint) const;
  /// Blank text gives the defaults; text that is no JSON throws.
  static IceCreamBoardSaveData FromJson(std::string_view json);
};

namespace icecream {

inline constexpr int kMapRow = 7;
inline constexpr int kMapCol = 15;
inline constexpr int kMaxLevel = 13;
inline constexpr int kMaxCloudOrder = 9;
inline constexpr int kMaxSeedSpawnCount = kMapRow * kMapCol;
inline constexpr int kFirstCloudUnlockLevel = 5;
inline constexpr int kLastCloudUnlockLevel = 12;
inline constexpr int kFirstBoardMoveCloudOrder = 5;
inline constexpr int kBoardMoveGridCount = 2;

/// The bottom cols that are out of use at a cloud order.
int GetInactiveBottomColumnCount(int cloudOrder);
/// Cloud orders beyond the first that scrolls the board.
int GetBoardMoveCount(int cloudOrder);
/// The cloud order that the highest merged level has earned.
int GetCloudOrderForMergedLevel(int mergedLevel);

/// Why a record cannot be loaded; empty when it can.
std::string InvalidBoardSaveReason(const IceCreamBoardSaveData& save);
inline bool IsValidBoardSave(const IceCreamBoardSaveData& save) { return InvalidBoardSaveReason(save).empty(); }

/// The items that a merge up to `newLevel` also drops, in order.
std::vector<std::string> MergeRewardsFor(int newLevel);
/// The levels of the coins that a pig of that level holds, in order.
std::vector<int> PigCoinLevels(int pigLevel);

}  // namespace icecream
}  // namespace orvane
