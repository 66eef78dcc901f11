/*
 * Turns the ice-cream board into a record, the record into JSON and back, and checks a record
 * against the rules of the board. Reading and checking are separate steps: FromJson accepts a
 * record of the wrong size or version, and InvalidBoardSaveReason is what rejects it. The cloud
 * order sets how many bottom cols are out of use, and that band decides which cells items on the
 * board and waiting items may name.
 */
#include "merge/icecream/icecream_board_save.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/json_value.h"
#include "merge/icecream/icecream_scene.h"

namespace orvane {

IceCreamBoardSaveData IceCreamBoardSaveData::Capture(const IceCreamScene* scene) {
  IceCreamBoardSaveData save;
  if (!scene) return save;
  save.highestMergedLevel = scene->HighestMergedLevel();
  save.currentCloudOrder = scene->CurrentCloudOrder();
  save.seedSpawnCount = scene->SeedSpawnCount();
  save.removedElements = scene->RemovedElements();
  for (int col = 0; col < icecream::kMapCol; ++col) {
    for (int row = 0; row < icecream::kMapRow; ++row) {
      // An empty cell leaves no entry, so the record holds items only, col by col from col 0.
      if (const IceCreamItem* item = scene->GetItem(row, col)) save.elements.push_back(item->SaveEntry());
    }
  }
  return save;
}

std::string IceCreamBoardSaveData::ToJson(bool prettyPrint) const {
  // The qualified name is needed because the member ToJson hides the free function.
  const JsonValue json = orvane::ToJson(*this);
  return prettyPrint ? json.ToIndentedText() : json.ToText();
}

IceCreamBoardSaveData IceCreamBoardSaveData::FromJson(std::string_view json) {
  IceCreamBoardSaveData save;
  if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return save;
  const auto parsed = JsonValue::Parse(json);
  if (!parsed) throw std::runtime_error("the text is no JSON");
  // A JSON null gives the defaults, like blank text; a value that does not fit the record throws.
  if (parsed->IsNull()) return save;
  if (!orvane::FromJson(*parsed, save)) throw std::runtime_error("the JSON is no board record");
  return save;
}

namespace icecream {

// Each move beyond cloud order 5 takes two cols: order 5 gives 0, order 6 gives 2 and order 9
// gives 8.
int GetInactiveBottomColumnCount(int cloudOrder) {
  return std::min(kMapCol, kBoardMoveGridCount * GetBoardMoveCount(cloudOrder));
}

int GetBoardMoveCount(int cloudOrder) { return std::max(0, cloudOrder - kFirstBoardMoveCloudOrder); }

// Level 5 earns order 2 and level 11 earns order 8. The two limits keep the result within 1 and
// kMaxCloudOrder: the subtraction alone would give 0 for level 3 and 10 for level 13.
int GetCloudOrderForMergedLevel(int mergedLevel) {
  if (mergedLevel < kFirstCloudUnlockLevel) return 1;
  if (mergedLevel >= kLastCloudUnlockLevel) return kMaxCloudOrder;
  return mergedLevel - 3;
}

std::string InvalidBoardSaveReason(const IceCreamBoardSaveData& save) {
  if (save.version != IceCreamBoardSaveData::CurrentVersion) return "version";
  if (save.rowCount != kMapRow || save.colCount != kMapCol) return "board size";
  if (save.highestMergedLevel < 1 || save.highestMergedLevel > kMaxLevel) return "highest merged level";
  if (save.currentCloudOrder < 1 || save.currentCloudOrder > kMaxCloudOrder) return "cloud order";
  if (save.seedSpawnCount < 1 || save.seedSpawnCount > kMaxSeedSpawnCount) return "ice creams per milk";
  // The cloud order has been checked by now, so the band can be trusted. At order 7 it is 4 cols:
  // items on the board must lie in cols 4 to 14, and waiting items that have a cell in cols 0 to
  // 3.
  const int band = GetInactiveBottomColumnCount(save.currentCloudOrder);
  std::set<std::pair<int, int>> taken;
  for (const auto& element : save.elements) {
    if (element.id.empty()) return "an item without an id";
    if (element.row < 0 || element.row >= kMapRow || element.col < band || element.col >= kMapCol) {
      return "an item outside the active board";
    }
    if (!taken.emplace(element.row, element.col).second) return "two items on one cell";
  }
  taken.clear();
  for (const auto& element : save.removedElements) {
    if (element.id.empty()) return "a waiting item without an id";
    // Any number of waiting items may lack a cell. One with only a row or only a col of -1 counts
    // as having a cell and fails the range test below.
    if (!element.HasCell()) continue;
    if (element.row < 0 || element.row >= kMapRow || element.col < 0 || element.col >= band) {
      return "a waiting item with a cell outside the scrolled band";
    }
    if (!taken.emplace(element.row, element.col).second) return "two waiting items from one cell";
  }
  return {};
}

// Each limit is the first level of the next step: 6 still drops tool_1 alone, and 7 adds coin_1.
std::vector<std::string> MergeRewardsFor(int newLevel) {
  if (newLevel < 5) return {};
  if (newLevel < 7) return {"tool_1"};
  if (newLevel < 9) return {"tool_1", "coin_1"};
  if (newLevel < 11) return {"tool_2", "coin_1"};
  return {"tool_2", "coin_2"};
}

// The row is the pig's level, held within 1 to 3, and the column is the coin's level. Pig level 2
// reads {2, 3, 2} and gives 1, 1, 2, 2, 2, 3, 3.
std::vector<int> PigCoinLevels(int pigLevel) {
  static constexpr int kCoins[3][3] = {{3, 2, 0}, {2, 3, 2}, {2, 3, 6}};
  const auto& counts = kCoins[std::clamp(pigLevel, 1, 3) - 1];
  std::vector<int> levels;
  for (int level = 1; level <= 3; ++level) levels.insert(levels.end(), counts[level - 1], level);
  return levels;
}

}  // namespace icecream
}  // namespace orvane
