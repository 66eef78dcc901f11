/*
 * Counts each win and loss into running totals and into a list of recent levels, one list for
 * normal levels and one for hard ones. A save recomputes the recent figures from those lists,
 * writes the file and then reports to analytics. A win on a level divisible by ten goes on to
 * review the difficulty percentage from the figures just saved. The thresholds for that review can
 * be replaced from JSON.
 */
#include "level/statistics/level_record_manager.h"

#include "board/model/map_data.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

constexpr size_t kRecentLevels = 10;
constexpr int kLevelsPerReview = 10;
constexpr int kPercentStep = 5;
constexpr int kFirstBandEnd = 50;
constexpr int kLastBandStart = 1001;

bool IsHard(int difficulty) { return difficulty > kNormalDifficulty; }

// An empty list, or a level with no moves, gives 0 instead of a division by zero.
double Ratio(double sum, double count) { return count > 0 ? sum / count : 0; }

struct RecentFigures {
  int attempts = 0;
  int revives = 0;
  int played_once = 0;
  double specials_per_attempt = 0;
  double moves_left_per_level = 0;
};

RecentFigures FiguresOf(const std::vector<LevelRecordInfo>& levels) {
  RecentFigures figures;
  double specials = 0;
  double moves_left = 0;
  for (const LevelRecordInfo& info : levels) {
    figures.attempts += info.play_count;
    figures.revives += info.fuhuo_count;
    figures.played_once += info.play_count == 1;
    specials += info.texiao_count;
    moves_left += info.remainMovePct;
  }
  figures.specials_per_attempt = Ratio(specials, figures.attempts);
  // The sum over the attempts is divided by levels, not by attempts: two attempts at one level
  // with shares of 0.1 and 0.3 give 0.4.
  figures.moves_left_per_level = Ratio(moves_left, static_cast<double>(levels.size()));
  return figures;
}

struct Thresholds {
  float lower;
  float upper;
};

// A limit belongs to the band below it: level 100 uses the 50_100 pair and level 1000 the 500_1000
// pair. The braces fill lower first, so the down rate has to stand first.
Thresholds ThresholdsOf(const FallRateData& rates, int level) {
  if (level <= kFirstBandEnd) return {rates.down_fall_rate_1_50, rates.up_fall_rate_1_50};
  if (level <= 100) return {rates.down_fall_rate_50_100, rates.up_fall_rate_50_100};
  if (level <= 200) return {rates.down_fall_rate_101_200, rates.up_fall_rate_101_200};
  if (level <= 500) return {rates.down_fall_rate_200_500, rates.up_fall_rate_200_500};
  if (level < kLastBandStart) return {rates.down_fall_rate_500_1000, rates.up_fall_rate_500_1000};
  return {rates.down_fall_rate_1000, rates.up_fall_rate_1000};
}

// The share of moves that the player has had to spare. In the middle bands, many retries count against it.
double SpareShare(const LevelRecordData& record, int level) {
  constexpr double kLowOneTimeRate = 0.7;
  constexpr double kRetryPenalty = 0.05;
  // AvgRemainingMovesPct_all is a running sum in spite of its name, so it is divided here, by wins
  // rather than attempts.
  if (level <= kFirstBandEnd) return Ratio(record.AvgRemainingMovesPct_all, record.winLevelCount);
  // An average of 0.32 with a one-time rate of 0.6 becomes 0.27, which is enough to drop below a
  // lower threshold of 0.3.
  const bool penalised = level < kLastBandStart && record.oneTimeRate_10 <= kLowOneTimeRate;
  return record.AvgRemainingMovesPct_10 - (penalised ? kRetryPenalty : 0);
}

}  // namespace

void LevelRecordManager::GameFuhuo(int difficulty) { ++GetRecordInfoByLevel(IsHard(difficulty)).fuhuo_count; }

void LevelRecordManager::GameWin(int difficulty, int texiaoCount, int remainMove, int maxMoveNum) {
  const int level = Global().curLevel;
  CountAttempt(IsHard(difficulty), texiaoCount, remainMove, maxMoveNum);
  ++(IsHard(difficulty) ? data->winHardLevelCount : data->winLevelCount);
  TakeCheckpoint(level);
  SaveRecordData();
  // The review reads AvgRemainingMovesPct_10 and oneTimeRate_10, which SaveRecordData refreshes,
  // so the save has to come first.
  if (level % kLevelsPerReview == 0) UpdateDdaPrecent(level);
}

void LevelRecordManager::GameLose(int difficulty, int texiaoCount, int remainMove, int maxMoveNum) {
  CountAttempt(IsHard(difficulty), texiaoCount, remainMove, maxMoveNum);
  SaveRecordData();
}

LevelRecordInfo& LevelRecordManager::GetRecordInfoByLevel(bool hard) {
  std::vector<LevelRecordInfo>& recent = hard ? data->recordHardDicts : data->recordDicts;
  // Looks at the newest entry alone: levels 7, 8, 7 make three entries, while repeats of 7 in a
  // row share one. The returned reference holds until the next entry is added.
  if (recent.empty() || recent.back().level != Global().curLevel) recent.push_back({.level = Global().curLevel});
  if (recent.size() > kRecentLevels) recent.erase(recent.begin());
  return recent.back();
}

void LevelRecordManager::CountAttempt(bool hard, int texiaoCount, int remainMove, int maxMoveNum) {
  const auto share = static_cast<float>(Ratio(remainMove, maxMoveNum));
  ++data->playCount;
  ++(hard ? data->count_hard_all : data->count_all);
  (hard ? data->texiao_hard_all : data->texiao_count_all) += texiaoCount;
  (hard ? data->AvgRemainingMovesPct_hard_all : data->AvgRemainingMovesPct_all) += share;

  LevelRecordInfo& info = GetRecordInfoByLevel(hard);
  ++info.play_count;
  info.texiao_count += texiaoCount;
  info.remainMovePct += share;
}

// Divides the normal totals by the level number, not by attempts: a sum of 8 at level 20 is stored
// as 0.4. Another win on the same level overwrites the figures.
void LevelRecordManager::TakeCheckpoint(int level) {
  const auto take = [&](double& moves_left, double& specials) {
    moves_left = data->AvgRemainingMovesPct_all / level;
    specials = data->texiao_count_all / level;
  };
  if (level == 20) take(data->leftmoves_20, data->texiao_count_20);
  if (level == 50) take(data->leftmoves_50, data->texiao_count_50);
  if (level == 100) take(data->leftmoves_100, data->texiao_count_100);
}

void LevelRecordManager::SaveRecordData() {
  const RecentFigures normal = FiguresOf(data->recordDicts);
  data->count_10 = normal.attempts;
  data->texiao_count_10 = normal.specials_per_attempt;
  data->AvgRemainingMovesPct_10 = normal.moves_left_per_level;
  data->fuhuo_10 = normal.revives;
  // The divisor is ten even while the list is shorter, so four levels of one attempt each give
  // 0.4.
  data->oneTimeRate_10 = Ratio(normal.played_once, kRecentLevels);

  const RecentFigures hard = FiguresOf(data->recordHardDicts);
  data->count_hard_10 = hard.attempts;
  data->texiao_hard_10 = hard.specials_per_attempt;
  data->AvgRemainingMovesPct_hard_10 = hard.moves_left_per_level;

  data.Save("levelFailRates Data Save Successful!");
  QuilloSdk::Instance().UserRecordLevel();
}

void LevelRecordManager::UpdateDdaPrecent(int level) {
  if (data->recordDicts.size() < kRecentLevels) return;
  const double spare = SpareShare(*data, level);
  const Thresholds thresholds = ThresholdsOf(rates_, level);
  int percent = Preferences::GetInt(kPercentPreference);
  if (spare < thresholds.lower) {
    percent += kPercentStep;
  } else if (spare > thresholds.upper) {
    percent -= kPercentStep;
  }
  Preferences::SetInt(kPercentPreference, percent);
}

void LevelRecordManager::JsonToData(std::string_view text) {
  constexpr int kLastBeginnerLevel = 9;
  LogInfo("{}", text);
  FallRateData rates;
  if (!FromJsonText(text, rates)) return LogError("The fall rates cannot be read");
  // rates_ is replaced as a whole, and only after a successful parse, so the one threshold that
  // stays is copied over first.
  rates.up_fall_rate_1_50 = rates_.up_fall_rate_1_50;
  rates_ = rates;
  // Levels up to 9 lie before the first review, at level 10. After that the percentage carries the
  // results of reviews and is left alone.
  if (Wallet().curLevel <= kLastBeginnerLevel) Preferences::SetInt(kPercentPreference, rates.fall_rate);
}

}  // namespace orvane
