#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/storage/save_file.h"
#include "foundation/state/singletons.h"
#include "merge/board/merge_data.h"

namespace orvane {

/// What the home screen does about the merge event at one of its starts.
enum class MergeSeasonStep { kClosed, kNewSeason, kRunning };

/// Owns the merge event: its save record, its item table, and the draws of what boxes release and orders ask for.
/// It runs on days 1 to 15 of every month for players past level 12.
class MergeManager : public BaseSingelton<MergeManager> {
 public:
  static constexpr std::string_view kFileName = "MergeConfigs.save";

  MergeConfigData& GetMergeConfigData();
  void LoadGameData();
  void SaveData();
  void InitFirstData();
  SaveFileBase& file() { return file_; }
  /// The board is opening.
  void InitData();

  void ParseConfigData();
  /// The rows of a table text: a header line, then lines of seven tab-separated fields, ended by CR LF.
  static std::vector<MergeConfig> ReadItemTable(std::string_view text);
  const std::vector<MergeConfig>& GetMergeCofigs();
  const MergeConfig* GetMergeData(std::string_view id);

  /// The player has seen this level of the kind.
  void UnlockItem(int kind, int level);
  /// A merge made this level.
  void UpdateLevel(int kind, int level);
  void BuyShopItem(std::string_view id);
  /// Boxes won in a level; they count only while a season is open and the record is loaded.
  void AddMergeBoxNum(int num);
  /// Stores the board's occupied cells and saves.
  void MergeArrayToList(std::vector<MergeData> cells);
  void ResetAllData();

  /// The home schedule's step at each start of the home screen.
  MergeSeasonStep ScheduleSeason(int level, DateTime now);

  bool KindOpen(int kind);
  /// Opens kind 3 to 6; false when it was open already.
  bool OpenKind(int kind);
  int MaxLevel(int kind);

  std::string GetSeedElement();
  /// A kind for a further item of an order, other than those given; none when no kind remains.
  std::optional<int> GetOrderKind(int kind, int kind2 = 0);
  int GetOrderLevel(int kind);
  /// The order that follows a delivered one of `kind`, with `others` orders left open.
  OrderData NextOrder(int kind, int others);

 private:
  SaveFile<MergeConfigData> file_{std::string(kFileName)};
  std::vector<MergeConfig> configList;
};

/// The live record, for short.
inline MergeConfigData& MergeRecord() { return MergeManager::Instance().GetMergeConfigData(); }

/// The item table's path, and that of a kind's pictures, for the season's art set.
std::string MergeTablePath(const MergeConfigData& record);
std::string MergeImagePath(const MergeConfigData& record, int kind);
/// The picture of an item id; empty for an id outside the chains.
std::string MergeItemPicture(int id);

}  // namespace orvane
