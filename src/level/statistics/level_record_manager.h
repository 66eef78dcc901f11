#pragma once

#include <string_view>
#include <vector>

#include "engine/storage/save_file.h"
#include "foundation/hooks/level_stats_hook.h"

namespace orvane {

/// The attempts at one level in a row.
struct LevelRecordInfo {
  int level = 0;
  int play_count = 0;
  int lose_count = 0;  ///< Kept in the file, and never counted.
  int fuhuo_count = 0;
  int texiao_count = 0;
  double remainMovePct = 0;  ///< The sum of the attempts' shares of moves left.

  ORVANE_FIELDS(level, play_count, lose_count, fuhuo_count, texiao_count, remainMovePct)
};

/// The saved statistics: what the analytics report, and the last ten normal and hard levels behind it.
struct LevelRecordData : LevelStatistics {
  int playCount = 0;
  std::vector<LevelRecordInfo> recordDicts;  ///< Oldest first.
  std::vector<LevelRecordInfo> recordHardDicts;

  ORVANE_FIELDS(count_all, count_10, count_hard_all, count_hard_10, texiao_count_all, texiao_count_10, texiao_hard_all,
                texiao_hard_10, AvgRemainingMovesPct_all, AvgRemainingMovesPct_10, AvgRemainingMovesPct_hard_all,
                AvgRemainingMovesPct_hard_10, leftmoves_20, leftmoves_50, leftmoves_100, texiao_count_20,
                texiao_count_50, texiao_count_100, winLevelCount, winHardLevelCount, playCount, oneTimeRate_10,
                fuhuo_10, recordDicts, recordHardDicts)
};

/// By band of levels, the shares of moves left above which the difficulty percentage falls and below which it rises.
struct FallRateData {
  float up_fall_rate_1_50 = 0.7f;
  float up_fall_rate_50_100 = 0.7f;
  float up_fall_rate_101_200 = 0.6f;
  float up_fall_rate_200_500 = 0.5f;
  float up_fall_rate_500_1000 = 0.5f;
  float up_fall_rate_1000 = 0.4f;
  float down_fall_rate_1_50 = 0.4f;
  float down_fall_rate_50_100 = 0.3f;
  float down_fall_rate_101_200 = 0.2f;
  float down_fall_rate_200_500 = 0.15f;
  float down_fall_rate_500_1000 = 0.1f;
  float down_fall_rate_1000 = 0;
  int fall_rate = 0;  ///< The percentage that a new player starts with.

  ORVANE_FIELDS(up_fall_rate_1_50, up_fall_rate_50_100, up_fall_rate_101_200, up_fall_rate_200_500,
                up_fall_rate_500_1000, up_fall_rate_1000, down_fall_rate_1_50, down_fall_rate_50_100,
                down_fall_rate_101_200, down_fall_rate_200_500, down_fall_rate_500_1000, down_fall_rate_1000, fall_rate)
};

/// Keeps the player's level statistics, and the difficulty percentage that follows from them. Both are only reported:
/// no rule of the game reads them. The level in question is always `Global().curLevel`.
class LevelRecordManager : public BaseSingelton<LevelRecordManager> {
 public:
  static constexpr std::string_view kPercentPreference = "dda_percent_new";

  LevelRecordData& GetRecordData() { return data.Get(); }
  SaveFileBase& file() { return data; }

  /// Saved with the next win or loss.
  void GameFuhuo(int difficulty);
  void GameWin(int difficulty, int texiaoCount, int remainMove, int maxMoveNum);
  void GameLose(int difficulty, int texiaoCount, int remainMove, int maxMoveNum);
  /// Moves the percentage by 5 points when the player has had unusually many or few moves to spare.
  void UpdateDdaPrecent(int level);
  /// Takes over the thresholds of a FallRateData, except the first.
  void JsonToData(std::string_view text);

 private:
  LevelRecordInfo& GetRecordInfoByLevel(bool hard);
  void CountAttempt(bool hard, int texiaoCount, int remainMove, int maxMoveNum);
  void TakeCheckpoint(int level);
  void SaveRecordData();

  SaveFile<LevelRecordData> data{"LevelRecordData.save"};
  FallRateData rates_;
};

}  // namespace orvane
