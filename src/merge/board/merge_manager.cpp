/*
 * Keeps the merge event's saved record and item table, and draws what boxes release and what
 * orders ask for. Most methods reach the record through GetMergeConfigData, which first fills in
 * absent unlock lists, so code that dereferences those lists relies on it. The item table's path
 * depends on the record's merge_type, and its rows stay in configList until ParseConfigData runs
 * again. ScheduleSeason decides whether the event is open and resets the record for a new month.
 * Some setters, such as UnlockItem and UpdateLevel, change only memory until SaveData runs.
 */
#include "merge/board/merge_manager.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/storage/table.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "merge/shared/data_table_parser.h"
#include "merge/shared/merge_home_button.h"
#include "merge/shared/merge_image_config.h"

namespace orvane {
namespace {

constexpr int kFieldsPerRow = 7;
constexpr std::string_view kRowEnd = "\r\n";
constexpr int kFirstBoxes = 1;

/// The share of each kind in the items that boxes release, out of totals of 40 to 100.
constexpr int kBandKind2 = 20;
// The bands are cumulative upper bounds for one draw and fit kinds that open in the order 4, 3, 5,
// 6: each opening raises the total in GetSeedElement just far enough to take in the next band,
// from 40 to 60, 80, 90 and 100.
constexpr int kBandKind4 = 40;
constexpr int kBandKind3 = 60;
constexpr int kBandKind5 = 80;
constexpr int kBandKind6 = 90;

// The pieces are views into `text` and must not outlive it. Two separators in a row give an empty
// piece, so a blank table cell doesn't shift the fields after it.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

}  // namespace

// Null means that the kind has no flag, as with kinds 1 and 2, and KindOpen reads that as open.
bool* MergeConfigData::KindFlag(int kind) {
  switch (kind) {
    case 3:
      return &order_unlock_3;
    case 4:
      return &order_unlock_4;
    case 5:
      return &order_unlock_5;
    case 6:
      return &order_unlock_6;
    default:
      return nullptr;
  }
}

// An out-of-range kind lands on the list of kind 6, so callers have to check the range first, as
// UnlockItem does.
std::optional<std::vector<int>>& MergeConfigData::UnlockItems(int kind) {
  switch (kind) {
    case 1:
      return unlockItems1;
    case 2:
      return unlockItems2;
    case 3:
      return unlockItems3;
    case 4:
      return unlockItems4;
    case 5:
      return unlockItems5;
    default:
      return unlockItems6;
  }
}

// The file number is one above merge_type: the type 1 that ScheduleSeason sets gives
// "UI/merge/merge_configs2".
std::string MergeTablePath(const MergeConfigData& record) {
  return fmt::format("UI/merge/merge_configs{}", record.merge_type + 1);
}

std::string MergeImagePath(const MergeConfigData& record, int kind) {
  return fmt::format("UI/merge/config{}/MergeImageConfig{}", record.merge_type + 1, kind);
}

// Levels count from 1 and sprites from 0, so level 3 takes sprites[2]. A level past the end of the
// sprite list gives an empty string as well.
std::string MergeItemPicture(int id) {
  const int kind = MergeKindOf(id);
  const int level = MergeLevelOf(id);
  if (kind < 1 || kind > kMergeKinds || level < 1) return {};
  const auto& sprites = Table<MergeImageConfig>(MergeImagePath(MergeRecord(), kind)).sprites;
  return level <= static_cast<int>(sprites.size()) ? sprites[level - 1] : std::string();
}

MergeConfigData& MergeManager::GetMergeConfigData() {
  MergeConfigData& record = *file_;
  for (int kind = 1; kind <= kMergeKinds; ++kind) {
    if (!record.UnlockItems(kind)) record.UnlockItems(kind).emplace();
  }
  return record;
}

void MergeManager::LoadGameData() { file_.Load(); }

void MergeManager::SaveData() { file_.Save(); }

void MergeManager::InitFirstData() { file_.Reset(); }

// Reads the table even if configList is filled, because merge_type may have changed since and the
// cached rows would then belong to another season's table.
void MergeManager::InitData() {
  GetMergeConfigData();
  ParseConfigData();
}

std::vector<MergeConfig> MergeManager::ReadItemTable(std::string_view text) {
  std::vector<MergeConfig> rows;
  bool header = true;
  for (const std::string_view line : SplitAt(text, kRowEnd)) {
    if (line.empty()) continue;
    if (std::exchange(header, false)) continue;
    const auto fields = SplitAt(line, "\t");
    // A short row, or one whose last four fields aren't all whole numbers, is dropped without a
    // message and the other rows are kept.
    if (fields.size() < kFieldsPerRow) continue;
    const auto level = WholeNumberIn(fields[3]);
    const auto price = WholeNumberIn(fields[4]);
    const auto energy = WholeNumberIn(fields[5]);
    const auto sell = WholeNumberIn(fields[6]);
    if (!level || !price || !energy || !sell) continue;
    rows.push_back(
        {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), *level, *price, *energy, *sell});
  }
  return rows;
}

void MergeManager::ParseConfigData() {
  const std::string path = MergeTablePath(GetMergeConfigData());
  // The check accepts a text only if it yields at least one row, so a table with just a header
  // counts as missing.
  const auto text =
      Catalog::Instance().FindText(path, [](std::string_view text) { return !ReadItemTable(text).empty(); });
  if (!text) {
    LogError("The merge item table {} is missing", path);
    configList.clear();
    return;
  }
  configList = ReadItemTable(*text);
}

const std::vector<MergeConfig>& MergeManager::GetMergeCofigs() {
  if (configList.empty()) ParseConfigData();
  return configList;
}

// The pointer leads into configList and goes stale when ParseConfigData refills it, so it should
// be used at once and not kept.
const MergeConfig* MergeManager::GetMergeData(std::string_view id) {
  const auto& rows = GetMergeCofigs();
  const auto row = std::ranges::find(rows, id, &MergeConfig::id);
  return row == rows.end() ? nullptr : &*row;
}

void MergeManager::UnlockItem(int kind, int level) {
  if (kind < 1 || kind > kMergeKinds) return;
  auto& levels = *GetMergeConfigData().UnlockItems(kind);
  if (std::ranges::find(levels, level) == levels.end()) levels.push_back(level);
}

int MergeManager::MaxLevel(int kind) {
  const auto& levels = GetMergeConfigData().order_max_level;
  return kind >= 1 && kind <= static_cast<int>(levels.size()) ? levels[kind - 1] : 1;
}

void MergeManager::UpdateLevel(int kind, int level) {
  auto& levels = GetMergeConfigData().order_max_level;
  if (kind < 1 || kind > static_cast<int>(levels.size())) return;
  levels[kind - 1] = std::max(levels[kind - 1], level);
}

void MergeManager::BuyShopItem(std::string_view id) {
  auto& stock = GetMergeConfigData().shopLists;
  if (!stock) return;
  for (MergeShopStep& step : *stock) {
    if (step.mergeId == id) --step.curCount;
  }
}

void MergeManager::AddMergeBoxNum(int num) {
  if (!file_.loaded() || !file_->merge_open) return;
  file_->mergeBoxNum += num;
  SaveData();
}

void MergeManager::MergeArrayToList(std::vector<MergeData> cells) {
  GetMergeConfigData().dataList = std::move(cells);
  SaveData();
}

// Leaves start_month and merge_type alone, which is why ScheduleSeason sets them before the call:
// the save at the end then stores them too.
void MergeManager::ResetAllData() {
  MergeConfigData& record = GetMergeConfigData();
  record.dataList.clear();
  record.order_datas.clear();
  record.order_max_level.assign(kMergeKinds, 1);
  for (int kind = 1; kind <= kMergeKinds; ++kind) record.UnlockItems(kind) = std::vector{1};
  for (int kind = 3; kind <= kMergeKinds; ++kind) *record.KindFlag(kind) = false;
  record.seedCount = 0;
  record.hasSeed = false;
  record.shopRefleshDay = 0;
  record.mergeBoxNum = kFirstBoxes;
  record.merge_open = true;
  record.guide_index = 0;
  Preferences::SetInt("merge_box_num", 0);
  SaveData();
}

// Level and day are tested before the month, so a player who reaches the level partway through the
// event days still gets a new season: start_month hasn't been touched by then.
MergeSeasonStep MergeManager::ScheduleSeason(int level, DateTime now) {
  MergeConfigData& record = GetMergeConfigData();
  if (level < kMergeGamesLevel || now.day() > kLastMergeEventDay) {
    record.merge_open = false;
    return MergeSeasonStep::kClosed;
  }
  if (record.start_month != now.month()) {
    record.start_month = now.month();
    record.merge_type = 1;
    record.merge_open = true;
    ResetAllData();
    return MergeSeasonStep::kNewSeason;
  }
  return record.merge_open ? MergeSeasonStep::kRunning : MergeSeasonStep::kClosed;
}

bool MergeManager::KindOpen(int kind) {
  const bool* flag = GetMergeConfigData().KindFlag(kind);
  return flag == nullptr || *flag;
}

bool MergeManager::OpenKind(int kind) {
  bool* flag = GetMergeConfigData().KindFlag(kind);
  if (flag == nullptr || *flag) return false;
  *flag = true;
  return true;
}

// With kind 4 open and 3, 5 and 6 closed, the total is 60: draws 0 to 19 give kind 1, 20 to 39
// kind 2 and 40 to 59 kind 4. The item counts as seen as soon as it is drawn.
std::string MergeManager::GetSeedElement() {
  const int total =
      40 + (KindOpen(3) ? 20 : 0) + (KindOpen(4) ? 20 : 0) + (KindOpen(5) ? 10 : 0) + (KindOpen(6) ? 10 : 0);
  const int b = Rng().Int(0, total);
  int kind = 1;
  bool small_kind = false;
  if (b < kBandKind2) {
    kind = 1;
  } else if (b < kBandKind4) {
    kind = 2;
  } else if (b < kBandKind3) {
    kind = KindOpen(4) ? 4 : 1;
  } else if (b < kBandKind5) {
    kind = KindOpen(3) ? 3 : 1;
  } else if (b < kBandKind6) {
    small_kind = KindOpen(5);
    kind = small_kind ? 5 : 1;
  } else {
    small_kind = KindOpen(6);
    kind = small_kind ? 6 : 1;
  }
  const int r = Rng().Int(0, 100);
  // Kinds 5 and 6 stop at level 2: a roll of 98 gives level 3 for kind 2 but level 2 for kind 5.
  const int level = r <= 70 ? 1 : (small_kind || r <= 95) ? 2 : 3;
  UnlockItem(kind, level);
  return std::to_string(MergeIdOf(kind, level));
}

// Kinds 5 and 6 are never offered. The default kind2 of 0 excludes nothing. With 1 and 2 given and
// both 3 and 4 closed, the result is empty.
std::optional<int> MergeManager::GetOrderKind(int kind, int kind2) {
  std::vector<int> candidates;
  for (const int candidate : {1, 2, 3, 4}) {
    if (candidate == kind || candidate == kind2) continue;
    if (candidate >= 3 && !KindOpen(candidate)) continue;
    candidates.push_back(candidate);
  }
  if (candidates.empty()) return std::nullopt;
  return Rng().Pick(candidates);
}

// Int leaves out its upper bound, so above the floor an order asks for at most one level more than
// the best one made. With kind 1 at best level 5, hi becomes 7 or 6, and the order asks for level
// 3 to 6 or 3 to 5.
int MergeManager::GetOrderLevel(int kind) {
  const bool small_kind = kind >= 5;
  const int a = MaxLevel(kind);
  const int lowest = small_kind ? 2 : 3;
  int hi = std::min(a, small_kind ? 5 : 7);
  const bool reach = a < (small_kind ? 3 : 4) || Rng().Int(0, 100) < 51;
  hi += reach ? 2 : 1;
  return hi <= lowest ? lowest : Rng().Int(lowest, hi);
}

// The first id carries the order's own kind. GetOrderKind leaves out kinds already used, so the
// ids of one order differ and one board item can't fill two slots.
OrderData MergeManager::NextOrder(int kind, int others) {
  constexpr int kSecondItemFrom = 41;
  constexpr int kThirdItemFrom = 91;
  constexpr int kOrdersForThird = 3;
  OrderData order;
  const int level = GetOrderLevel(kind);
  order.mergeIds.push_back(std::to_string(MergeIdOf(kind, level)));
  // Orders above level 6 stay single, as do 41 in 100 of the rest. Added items are level 3 to 5,
  // and a third one needs at least three other open orders and a roll of 91 or more.
  if (level > 6 || Rng().Int(0, 100) < kSecondItemFrom) return order;
  const auto kind2 = GetOrderKind(kind);
  if (!kind2) return order;
  order.mergeIds.push_back(std::to_string(MergeIdOf(*kind2, Rng().Int(3, 6))));
  if (others < kOrdersForThird || Rng().Int(0, 100) < kThirdItemFrom) return order;
  if (const auto kind3 = GetOrderKind(kind, *kind2)) {
    order.mergeIds.push_back(std::to_string(MergeIdOf(*kind3, Rng().Int(3, 6))));
  }
  return order;
}

}  // namespace orvane
