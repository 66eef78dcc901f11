/*
 * Runs the ice-cream board: a grid of items, the clouds over it and a waiting list for items that
 * have no cell. A merge that reaches a new highest level moves the target strip on and sends a key
 * to the cloud lock. When the key lands the cloud order rises, the lowest cols are archived into
 * the waiting list, clouds burst and the board scrolls. Cells are indexed [row][col], where row
 * runs along x and col runs up y. Methods change the grid first and call SaveBoard after it, and
 * animations only catch up with what the grid already says.
 */
#include "merge/icecream/icecream_scene.h"

#include <algorithm>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/storage/table.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/cosmetics/cosmetic_rewards.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/screen_fit.h"
#include "foundation/util/utils.h"
#include "home/animals/animal_manager.h"
#include "merge/icecream/icecream_target.h"
#include "merge/shared/data_table_parser.h"
#include "merge/shared/merge_popups.h"
#include "offers/packs/pack_manager.h"

namespace orvane {
namespace {

// The spelling is part of the stored key; a changed letter would start the guide again for players
// who have had it.
constexpr std::string_view kGuidePref = "icecreame_guide_index";
constexpr std::string_view kMapTable = "UI/icecream_merge/merge_map_config";
constexpr std::string_view kCloudTable = "UI/icecream_merge/merge_cloud_config";
constexpr std::string_view kBoxRewardTable = "UI/icecream_merge/IcecreamBoxReward";
constexpr std::string_view kNoSpace = "icecream_no_space";
// Counted from 1, as BoxReward counts, so this is the fourth entry of the table.
constexpr int kFinalRewardEntry = 4;
constexpr int kFinalAvatar = 11;
constexpr int kFinalBanner = 4;
// How far the board moves down for one step of GetBoardMoveCount.
constexpr float kBoardMoveStep = IceCreamScene::GridSize * icecream::kBoardMoveGridCount;
constexpr double kEffectLife = 2;
// The layer of an item in flight; PlayItemSpawnAnimation takes it off again at the landing.
constexpr int kSpawnLayer = 20;

// Holds the board that Instance() returns. OnCreated sets it, and OnDestroyed clears it only if it
// still names the board that is going, so a newer board keeps its place.
Handle<IceCreamScene>& OpenBoard() {
  static Handle<IceCreamScene> board;
  return board;
}

// A field of the map holds an item id; an empty text, "null" and "0" all stand for a cell without
// an item.
bool IsEmptyField(std::string_view field) { return field.empty() || field == "null" || field == "0"; }

// Levels count from 1, so level 1 is list[0]. A level outside the table is logged and gives null,
// which callers have to check for.
const BookStep* BoxReward(int level) {
  const auto& list = Table<BookConfigs>(kBoxRewardTable).list;
  if (level < 1 || level > static_cast<int>(list.size())) {
    LogError("The ice-cream box reward {} is not in the table", level);
    return nullptr;
  }
  return &list[level - 1];
}

}  // namespace

IceCreamScene* IceCreamScene::Instance() { return OpenBoard().get(); }

// Set-up and tear-down.

void IceCreamScene::OnCreated() {
  BaseUI::OnCreated();
  OpenBoard() = this;
  enableUiAni = false;
  isPointer = false;
  // Kept as the fixed origin of the scroll. UpdateBoardPosition reckons every target from it and
  // not from the board's present place, so repeated calls do not add up.
  boardInitialAnchoredY = ui_.boradRoot->position().y;
}

// The order matters: InitData sizes the arrays that LoadMap fills, and the waiting button and the
// seed icons show numbers that LoadMap has set.
void IceCreamScene::OnStarted() {
  ui_.Root->SetScale(ScreenFitScale());
  InitData();
  LoadMap();
  WireButtons();
  RefreshRemovedElementUI();
  InitSeedUI();
  ui_.milkText->SetNumber(Packs().icecream_milk_count);
  if (Preferences::GetInt(kGuidePref) == 0) {
    // Stored before the guide plays, so leaving halfway does not bring it back. isGuide has to be
    // set before OnInfoEvent, which leads on to GuideTip1 only when it finds the flag.
    Preferences::SetInt(kGuidePref, 1);
    isGuide = true;
    OnInfoEvent();
  }
}

// Stopping the board's move also cancels the step that would have destroyed the archived items at
// its end, so they are destroyed here by hand.
void IceCreamScene::OnDestroyed() {
  CancelCloudKeyAnimation();
  CancelBoardMoveAnimation();
  DestroyPendingRemovedItems();
  if (gradeTip) gradeTip->Close();
  if (OpenBoard().get() == this) OpenBoard() = {};
}

void IceCreamScene::InitData() {
  // An empty handle stands for a free cell, and order 0 further down for a cell without a cloud.
  merge_Arr.assign(MapRow, std::vector<Handle<IceCreamItem>>(MapCol));
  cloudObj_Arr.assign(MapRow, std::vector<Handle<Node>>(MapCol));
  couldOrder_Arr.assign(MapRow, std::vector<int>(MapCol, 0));
  removedElements.clear();
  pendingRemovedItems.clear();
  // Entry i is the lock's place for cloud order i + 1, in cells and not in units. Halves lie
  // between two cells: {0.5, 3} is midway between rows 0 and 1 at col 3.
  clondLockPosList = {{0.5f, 3}, {2.5f, 3}, {5, 3}, {5, 5.5f}, {1.5f, 6}, {5, 7.5f}, {1, 9.5f}, {5, 12}};
}

void IceCreamScene::WireButtons() {
  ui_.seedBtn->OnClick(this, &IceCreamScene::OnSeedEvent);
  ui_.autoBtn->OnClick(this, &IceCreamScene::AutoCombineLowestLevel);
  ui_.removeListBtn->OnClick(this, &IceCreamScene::OnRemoveListEvent);
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.infoBtn->OnClick(this, &IceCreamScene::OnInfoEvent);
  ui_.bigRewardBox->OnClick(this, &IceCreamScene::OnShowBigReward);
  ui_.shopBtn->OnClick(this, &IceCreamScene::OnShopEvent);
}

// The save file.

std::optional<IceCreamBoardSaveData> IceCreamScene::TryLoadBoardSave() {
  // No file, a blank text, a text that does not parse and a board that breaks the rules all end in
  // an empty result, which LoadMap answers with the first map.
  try {
    // Whatever stands in the save's place that is no regular file is moved aside, as it would keep the board from
    // being saved; a text that breaks the board's rules is the scene's to refuse, and stays.
    std::string text;
    const auto keep = [&](std::string_view bytes) {
      text = bytes;
      return true;
    };
    if (!Storage::Instance().Load(BoardSavePath(), keep)) return {};
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return {};
    IceCreamBoardSaveData save = IceCreamBoardSaveData::FromJson(text);
    if (const std::string reason = icecream::InvalidBoardSaveReason(save); !reason.empty()) {
      LogWarning("Ice cream board save data is invalid. The initial map will be loaded.");
      LogInfo("The ice cream board save was refused for its {}", reason);
      return {};
    }
    return save;
  } catch (const std::exception& error) {
    LogWarning("Failed to load ice cream board save: {}", error.what());
    return {};
  }
}

void IceCreamScene::SaveBoard() {
  // Before InitData there is no grid, and saving then would put an empty board over the stored
  // one.
  if (merge_Arr.empty()) return;
  try {
    std::string text = IceCreamBoardSaveData::Capture(this).ToJson(false);
    // The text is made above and owned by the lambda, so what gets written is the board as it
    // stands now.
    Storage::Instance().Write(BoardSavePath(), [text = std::move(text)] { return text; });
  } catch (const std::exception& error) {
    LogError("Failed to save ice cream board: {}", error.what());
  }
}

int IceCreamScene::ResolveHighestMergedLevel(const IceCreamBoardSaveData& saveData) {
  // A level outside the range is pulled to its nearer end: a stored 0 becomes 1.
  return std::clamp(saveData.highestMergedLevel, 1, icecream::kMaxLevel);
}

int IceCreamScene::ResolveCloudOrder(const IceCreamBoardSaveData& saveData) const {
  // Normally the two agree. They differ when the player left after a merge was saved but before
  // the key reached the lock; the level then earns a higher order than the one stored, and the
  // larger one wins.
  return std::max(saveData.currentCloudOrder, icecream::GetCloudOrderForMergedLevel(highestMergedLevel));
}

int IceCreamScene::ResolveSeedSpawnCount(const IceCreamBoardSaveData& saveData) {
  return std::clamp(saveData.seedSpawnCount, 1, icecream::kMaxSeedSpawnCount);
}

// Building.

void IceCreamScene::LoadMap() {
  PackData& pack = Packs();
  // A set reset flag skips the save even if it is good. The flag is then cleared and stored at
  // once, so that only one visit starts afresh.
  const auto saved = pack.icecream_resetDate ? std::nullopt : TryLoadBoardSave();
  if (!saved) {
    pack.icecream_resetDate = false;
    PackManager::Instance().SaveData();
    seedSpawnCount = highestMergedLevel = currentCloudOrder = 1;
    UpdateBoardPosition(false);
    FirstLoadMap();
    SyncTargetUnlockIndex(false, {});
    SaveBoard();
    return;
  }
  // The level comes first, since ResolveCloudOrder reads the member and not the saved number.
  highestMergedLevel = ResolveHighestMergedLevel(*saved);
  currentCloudOrder = ResolveCloudOrder(*saved);
  seedSpawnCount = ResolveSeedSpawnCount(*saved);
  UpdateBoardPosition(false);
  LoadMapFromSave(*saved);
  SyncTargetUnlockIndex(false, {});
  // Needed only when the order was raised on loading; otherwise the file already holds this state.
  if (currentCloudOrder != saved->currentCloudOrder) SaveBoard();
}

void IceCreamScene::FirstLoadMap() {
  // If the table cannot be read the board starts without items, but the clouds are still laid.
  if (const auto table = DataTableParser::ParseCSV(kMapTable, '\t')) {
    for (int col = MapCol - 1; col >= 0; --col) {
      for (int row = 0; row < MapRow; ++row) {
        const std::string_view field = table->At(row, col);
        if (!IsEmptyField(field)) CreateItem(row, col, field);
      }
    }
  }
  LoadCloudMap();
}

void IceCreamScene::LoadMapFromSave(const IceCreamBoardSaveData& saveData) {
  removedElements = saveData.removedElements;
  for (const auto& entry : saveData.elements) {
    // A raised order can put a saved cell out of play. Its item joins the end of the waiting list
    // instead of being lost.
    if (IsActiveBoardCell(entry.row, entry.col)) {
      CreateItem(entry.row, entry.col, entry.id);
    } else {
      removedElements.push_back(entry);
    }
  }
  LoadCloudMap();
}

// Cells.

IceCreamCell IceCreamScene::GetRowCol(Vec2 position) {
  // Row 0 begins at x -501 and col 0 at y -1073. The floor matters just outside the board: x -502
  // gives row -1, where a plain cast would round towards zero and report row 0. The result is not
  // checked, so callers have to test it before indexing.
  return {static_cast<int>(std::floor((position.x + 429.5f + 71.5f) / GridSize)),
          static_cast<int>(std::floor((position.y + 1001.5f + 71.5f) / GridSize))};
}

// The lowest cols drop out of play as the board scrolls. With two inactive cols, cols 0 and 1
// count as outside although the arrays still have them.
bool IceCreamScene::IsActiveBoardCell(int row, int col) const {
  return IsInsideBoard(row, col) && col >= GetInactiveBottomColumnCount();
}

// Null stands for a free cell, a cell out of play or outside the board, and a grid that is not set
// up yet, so callers may ask for any cell without a range check.
IceCreamItem* IceCreamScene::GetItem(int row, int col) const {
  if (merge_Arr.empty() || !IsActiveBoardCell(row, col)) return nullptr;
  return merge_Arr[row][col].get();
}

bool IceCreamScene::IsCloudCovered(int row, int col) const {
  if (cloudObj_Arr.empty() || !IsInsideBoard(row, col)) return false;
  const Handle<Node>& cloud = cloudObj_Arr[row][col];
  // A cloud that is hidden or marked for destruction no longer covers its cell, even while its
  // node still exists.
  return cloud && cloud->shown() && !cloud->doomed();
}

// Indexes the grid without a check and replaces the handle that was there, so the caller has to
// choose a free cell inside the board. It does not save; that is left to the caller, who may have
// more to add.
IceCreamItem& IceCreamScene::CreateItem(int row, int col, std::string_view id) {
  auto& item = Spawn<IceCreamItem>("UI/icecream_merge/item", ui_.elementRoot);
  item.node().SetPosition(GetPoint(row, col));
  item.Init(row, col, id);
  merge_Arr[row][col] = item;
  return item;
}

// Merging and moving.

bool IceCreamScene::CombineItems(IceCreamItem* moving, IceCreamItem* target) {
  // The checks come before UpgradeLevel because that call changes the target; a refusal before it
  // leaves both items untouched.
  if (!moving || !target || moving->IsSpawning() || target->IsSpawning() || !moving->CanMergeWith(target)) {
    return false;
  }
  if (!IsActiveBoardCell(moving->row, moving->col) || !IsActiveBoardCell(target->row, target->col)) return false;
  // An item that has left the grid keeps its row and col until its node is gone. Comparing it with
  // the grid keeps such an item from merging a second time.
  if (GetItem(moving->row, moving->col) != moving || GetItem(target->row, target->col) != target) return false;
  if (IsCloudCovered(moving->row, moving->col) || IsCloudCovered(target->row, target->col)) return false;
  if (!target->UpgradeLevel()) return false;

  // A merge into an item at lockLv 1 frees it. The call below handles the other layer: neighbours
  // at lockLv 2 lose one, so an item at 2 first needs a merge beside it and then one into it.
  if (target->lockLv == 1) target->UnlockOneLayer();
  AudioManger::PlaySound("merge/merge1");
  target->SetScaleAni();
  // Freed before the rewards are spawned, so that one of them can land in this cell.
  merge_Arr[moving->row][moving->col] = {};
  UnlockAdjacentSecondLayer(target->row, target->col);
  UpdateHighestMergedLevel(*target);
  // The node may outlast this call, and the flag makes CombineItems, MoveOrSwapItem and
  // CanConsumeBoardItem refuse the item until it is gone.
  moving->SetSpawning(true);
  moving->node().Hide();
  moving->node().Destroy();
  SpawnBasicMergeRewards(*target);
  // Comes last, so one save holds the merge, the opened neighbours, the new highest level and the
  // rewards.
  SaveBoard();
  return true;
}

void IceCreamScene::UnlockAdjacentSecondLayer(int centreRow, int centreCol) {
  // The four sides without the diagonals. Cells over the edge need no special case, as GetItem
  // gives null for them.
  const IceCreamCell neighbours[] = {
      {centreRow - 1, centreCol}, {centreRow + 1, centreCol}, {centreRow, centreCol - 1}, {centreRow, centreCol + 1}};
  for (const IceCreamCell cell : neighbours) {
    if (IsCloudCovered(cell.row, cell.col)) continue;
    IceCreamItem* item = GetItem(cell.row, cell.col);
    if (item && item->lockLv == 2) item->UnlockOneLayer();
  }
}

// True means the item has found its place, be it a new cell or its old one; false means nothing
// has changed and the caller still has to put it back.
bool IceCreamScene::MoveOrSwapItem(IceCreamItem* moving, int targetRow, int targetCol) {
  if (!moving || moving->IsSpawning() || !IsActiveBoardCell(targetRow, targetCol) ||
      !IsActiveBoardCell(moving->row, moving->col) || GetItem(moving->row, moving->col) != moving ||
      IsCloudCovered(targetRow, targetCol) || IsCloudCovered(moving->row, moving->col)) {
    return false;
  }
  // A drop on its own cell is a success that needs no save.
  if (targetRow == moving->row && targetCol == moving->col) {
    moving->SnapToGrid();
    return true;
  }
  IceCreamItem* occupant = GetItem(targetRow, targetCol);
  // A locked item may not be pushed from its cell, and one in flight is still being moved by its
  // own tween.
  if (occupant && (occupant->IsLocked() || occupant->IsSpawning())) return false;
  const IceCreamCell from{moving->row, moving->col};
  // Serves both cases: the other item moves into the cell left behind, or, with a free target, the
  // null pointer clears that cell.
  merge_Arr[from.row][from.col] = occupant;
  if (occupant) {
    occupant->SetGridPosition(from.row, from.col);
    occupant->SnapToGrid();
  }
  merge_Arr[targetRow][targetCol] = moving;
  moving->SetGridPosition(targetRow, targetCol);
  moving->SnapToGrid();
  SaveBoard();
  return true;
}

// Picks up to requiredCount different cells. False means that there were fewer than asked for, yet
// cells still holds those found: with 4 wanted and 3 free it returns false and 3 cells. A count of
// zero or less gives true and no cells.
bool IceCreamScene::TryGetRandomEmptyCells(int requiredCount, std::vector<IceCreamCell>& cells) const {
  cells.clear();
  if (requiredCount <= 0) return true;
  std::vector<IceCreamCell> candidates;
  if (!merge_Arr.empty()) {
    for (int col = GetInactiveBottomColumnCount(); col < MapCol; ++col) {
      for (int row = 0; row < MapRow; ++row) {
        if (!merge_Arr[row][col] && !IsCloudCovered(row, col)) candidates.push_back({row, col});
      }
    }
  }
  if (candidates.empty()) return false;
  const int enough = static_cast<int>(candidates.size()) >= requiredCount;
  const int picks = std::min<int>(requiredCount, static_cast<int>(candidates.size()));
  for (int i = 0; i < picks; ++i) {
    // The upper bound itself is not drawn, so the index stays inside the list.
    const int index = Rng().Int(0, static_cast<int>(candidates.size()));
    cells.push_back(candidates[index]);
    // Taken out of the draw so that no cell comes up twice.
    candidates.erase(candidates.begin() + index);
  }
  return enough;
}

bool IceCreamScene::TryGetRandomEmptyCell(IceCreamCell& cell) const {
  std::vector<IceCreamCell> cells;
  const bool found = TryGetRandomEmptyCells(1, cells);
  // On failure the caller's cell is reset to a default one and does not keep its former value.
  cell = found ? cells.front() : IceCreamCell{};
  return found;
}

// Makes as many pairs as it can at the lowest level that has a possible merge, then merges them
// all in one go. Higher levels wait for the next press.
bool IceCreamScene::TryAutoCombineLowestLevel() {
  if (merge_Arr.empty()) return false;
  std::vector<IceCreamItem*> scan;
  for (int i = 0; i < MapRow * MapCol; ++i) {
    // Goes through the board from the bottom, row by row within a col. With seven rows, i = 9 is
    // row 2 of col 1.
    if (IceCreamItem* item = GetItem(i % MapRow, i / MapRow)) scan.push_back(item);
  }
  std::optional<int> lowest;
  for (size_t a = 0; a < scan.size(); ++a) {
    for (size_t b = a + 1; b < scan.size(); ++b) {
      // Asked both ways round, because the answer can depend on which of the two is the one that
      // moves.
      if (scan[a]->CanMergeWith(scan[b]) || scan[b]->CanMergeWith(scan[a])) {
        lowest = std::min(lowest.value_or(scan[a]->curLevel), scan[a]->curLevel);
        break;
      }
    }
  }
  if (!lowest) return false;

  std::vector<IceCreamItem*> candidates;
  std::ranges::copy_if(scan, std::back_inserter(candidates), [&](auto* item) { return item->curLevel == *lowest; });
  std::vector<bool> paired(candidates.size(), false);
  std::vector<std::pair<IceCreamItem*, IceCreamItem*>> plan;
  // Locked items choose first, and only as targets, so that the merges open as many locks as
  // possible. With A and B free and C locked, A goes into C; pairing the free ones first would
  // spend A on B and leave C shut.
  for (size_t t = 0; t < candidates.size(); ++t) {
    if (paired[t] || !candidates[t]->IsLocked()) continue;
    for (size_t m = 0; m < candidates.size(); ++m) {
      if (m == t || paired[m] || !candidates[m]->CanMergeWith(candidates[t])) continue;
      plan.emplace_back(candidates[m], candidates[t]);
      paired[m] = paired[t] = true;
      break;
    }
  }
  // What is left is paired in scan order, and the item that is able to move becomes the first of
  // the pair.
  for (size_t x = 0; x < candidates.size(); ++x) {
    for (size_t y = x + 1; y < candidates.size() && !paired[x]; ++y) {
      if (paired[y]) continue;
      if (candidates[x]->CanMergeWith(candidates[y])) {
        plan.emplace_back(candidates[x], candidates[y]);
      } else if (candidates[y]->CanMergeWith(candidates[x])) {
        plan.emplace_back(candidates[y], candidates[x]);
      } else {
        continue;
      }
      paired[x] = paired[y] = true;
    }
  }
  bool merged = false;
  // The plan is carried out after the search, since merging changes levels and removes items.
  // CombineItems checks each pair afresh, and |= keeps going after a success, where || would stop.
  for (auto [moving, target] : plan) merged |= CombineItems(moving, target);
  return merged;
}

// Clouds, keys and the scroll.

void IceCreamScene::LoadCloudMap() {
  // The table gives each cell the order at which its cloud opens; 0 or a field that is no number
  // means no cloud.
  if (const auto table = DataTableParser::ParseCSV(kCloudTable, '\t')) {
    for (int col = MapCol - 1; col >= 0; --col) {
      for (int row = 0; row < MapRow; ++row) {
        const auto order = WholeNumberIn(table->At(row, col));
        if (!order || *order == 0) continue;
        Node& cloud = Spawn("UI/icecream_merge/cloud", ui_.cloudRoot);
        cloud.SetName(fmt::format("cloud_{}_{}", row, col));
        cloud.SetPosition(GetPoint(row, col));
        cloudObj_Arr[row][col] = cloud;
        // The full table is laid on every load, and InitCloud below then removes what the current
        // order has already opened. The save therefore needs the order and not the single clouds.
        couldOrder_Arr[row][col] = *order;
      }
    }
  }
  InitCloud(false);
}

// Sorts the clouds by their order against the current one. At order 3, clouds of 1 and 2 go, those
// of 3 lose their waiting look and are counted for the lock, and those of 4 and up stay as they
// are.
void IceCreamScene::InitCloud(bool ani) {
  int count = 0;
  for (int col = MapCol - 1; col >= 0; --col) {
    for (int row = 0; row < MapRow; ++row) {
      Handle<Node>& cloud = cloudObj_Arr[row][col];
      const int order = couldOrder_Arr[row][col];
      if (order == currentCloudOrder && cloud) {
        cloud->Child(0).Hide();
        ++count;
      } else if (order < currentCloudOrder && cloud) {
        if (ani) {
          Node& bubbles = Spawn("game/effects/paomo", node());
          bubbles.SetCanvasPosition(cloud->canvas_position());
          bubbles.DestroyAfter(kEffectLife);
        }
        cloud->Destroy();
        // Clearing the handle opens the cell at once, without waiting for the node to go.
        cloud = {};
      }
    }
  }
  UpdateCloudLockPosition(count);
  // The shop opens by itself on reaching an odd order, such as 3 or 5, and not on 2 or 4. Loading
  // passes ani as false, so a visit does not begin with it.
  if (ani && currentCloudOrder % 2 == 1 && currentCloudOrder <= icecream::kMaxCloudOrder && !isClosing) {
    OnShopEvent();
  }
}

void IceCreamScene::UpdateCloudLockPosition(int cloudCount) {
  if (!ui_.cloubLockObj) return;
  Node& lock = *ui_.cloubLockObj;
  lock.SetActive(cloudCount > 0);
  if (cloudCount <= 0) return;
  // The clouds are spawned into the same root after the lock and would otherwise cover it.
  lock.BringToFront();
  // Order 1 uses entry 0; an order beyond the list stays at the last place.
  const size_t index = std::clamp<size_t>(currentCloudOrder - 1, 0, clondLockPosList.size() - 1);
  lock.SetPosition(GetPoint(clondLockPosList[index]));
}

// Counts the clouds of the current order anew, so it can run at any step of the board's move
// without a number kept from InitCloud.
void IceCreamScene::UpdateCurrentCloudLockPosition() {
  if (cloudObj_Arr.empty()) return;
  int count = 0;
  for (int row = 0; row < MapRow; ++row) {
    for (int col = 0; col < MapCol; ++col) {
      count += cloudObj_Arr[row][col] && couldOrder_Arr[row][col] == currentCloudOrder;
    }
  }
  UpdateCloudLockPosition(count);
}

void IceCreamScene::UpdateHighestMergedLevel(const IceCreamItem& mergedItem) {
  // Coins, tools and the other special kinds have levels too, but those do not open clouds.
  if (!mergedItem.IsBasicElement()) return;
  const int level = std::clamp(mergedItem.curLevel, 1, icecream::kMaxLevel);
  if (level <= highestMergedLevel) return;
  highestMergedLevel = level;
  // A key still in flight is dropped along with its advance. Nothing is lost, as the next advance
  // reads highestMergedLevel and so makes up for both steps.
  CancelCloudKeyAnimation();
  SyncTargetUnlockIndex(true, WhileAlive([this](Handle<Node> key) { PlayTemporaryKeyAndAdvanceCloud(key); }));
  Packs().icecream_total_score = highestMergedLevel;
  PackManager::Instance().SaveData();
  AudioManger::PlaySound("merge/complete");
  EventManager::TriggerEvent(events::kIcecreamMergeShop);
  // highestMergedLevel only grows and repeats return early above, so the top level is reached here
  // just once per board.
  if (highestMergedLevel == icecream::kMaxLevel) GrantFinalReward();
}

void IceCreamScene::SyncTargetUnlockIndex(bool animateScroll, std::function<void(Handle<Node>)> onUnlockComplete) {
  if (ui_.iceCreamTarget)
    return ui_.iceCreamTarget->SetUnlockIndex(highestMergedLevel, animateScroll, std::move(onUnlockComplete));
  // Without a strip there is no key to fly, but the clouds still have to open: the empty handle
  // makes PlayTemporaryKeyAndAdvanceCloud skip the flight and advance directly.
  if (onUnlockComplete) onUnlockComplete({});
}

void IceCreamScene::PlayTemporaryKeyAndAdvanceCloud(Handle<Node> temporaryKey) {
  CancelCloudKeyAnimation();
  // A board that is closing opens nothing more: its advance is saved, and shown at the next visit.
  if (!temporaryKey || !ui_.cloubLockObj || !ui_.cloubLockObj->shown() || isClosing || node().doomed()) {
    if (temporaryKey) temporaryKey->Destroy();
    SyncCloudOrderToHighestMergedLevel();
    return;
  }
  temporaryCloudKey = temporaryKey;
  // A duration set to zero or less still gives a short flight, so the step at its end runs as
  // usual.
  const double seconds = std::max(0.01, cloudKeyFlyDuration);
  AudioManger::PlaySound("fly_key");
  Node& key = *temporaryKey;
  // Flies in world space, as the key and the lock hang under different parents, and shrinks to 65
  // percent on the way.
  Tween flight =
      Sequence(key)
          .Append(MoveTo(key, ui_.cloubLockObj->world_position(), seconds, Space::kWorld).With(Ease::kOutCubic))
          .Join(ScaleTo(key, key.scale() * 0.65f, seconds).With(Ease::kOutCubic));
  cloudKeyTween = flight;
  // A stopped flight calls nothing, so only the latest one completes.
  flight.Then(WhileAlive([this] {
    cloudKeyTween = {};
    if (temporaryCloudKey) temporaryCloudKey->Destroy();
    temporaryCloudKey = {};
    SyncCloudOrderToHighestMergedLevel();
  }));
}

// The stopped flight does not run its last step, so the cloud order stays as it is. A caller that
// still wants the advance has to call SyncCloudOrderToHighestMergedLevel itself.
void IceCreamScene::CancelCloudKeyAnimation() {
  cloudKeyTween.Stop();
  cloudKeyTween = {};
  if (temporaryCloudKey) {
    temporaryCloudKey->Hide();
    temporaryCloudKey->Destroy();
  }
  temporaryCloudKey = {};
}

void IceCreamScene::SyncCloudOrderToHighestMergedLevel() {
  // The order is worked out from the level and not raised by one, so a call too many changes
  // nothing and a call after two new levels catches up in one go.
  const int target = icecream::GetCloudOrderForMergedLevel(highestMergedLevel);
  const bool advanced = currentCloudOrder < target;
  if (advanced) {
    // A move that is still running belongs to the former order. It ends here, and the items it was
    // to destroy go now, before a new batch joins the same list.
    CancelBoardMoveAnimation();
    DestroyPendingRemovedItems();
    currentCloudOrder = target;
  }
  AudioManger::PlaySound("merge/unlock");
  if (!advanced) return;
  // Comes after the order has been raised and before UpdateBoardPosition, which destroys the
  // archived items when the move is over, or at once when nothing is animated.
  ArchiveInactiveBottomRows();
  // A board that is closing shows nothing of the advance.
  const bool animate = !isClosing && !node().doomed();
  InitCloud(animate);
  UpdateBoardPosition(animate);
  SaveBoard();
}

// Moves the items of the lowest cols into the waiting list. Only their entries go there; the nodes
// stay visible in pendingRemovedItems until the board has scrolled past them.
void IceCreamScene::ArchiveInactiveBottomRows() {
  const int band = GetInactiveBottomColumnCount();
  bool archived = false;
  for (int col = 0; col < band; ++col) {
    for (int row = 0; row < MapRow; ++row) {
      Handle<IceCreamItem>& item = merge_Arr[row][col];
      if (!item) continue;
      removedElements.push_back(item->SaveEntry());
      // The item is out of the grid but still on screen; the flag keeps it from being tapped or
      // dragged during the scroll.
      item->SetSpawning(true);
      pendingRemovedItems.push_back(item);
      item = {};
      archived = true;
    }
  }
  if (archived) RefreshRemovedElementUI();
}

void IceCreamScene::UpdateBoardPosition(bool animate) {
  if (!ui_.boradRoot) return DestroyPendingRemovedItems();
  CancelBoardMoveAnimation();
  Node& board = *ui_.boradRoot;
  // Measured from the starting place: a move count of 2 puts the board two steps below it,
  // wherever it stands now.
  const float target = boardInitialAnchoredY - icecream::GetBoardMoveCount(currentCloudOrder) * kBoardMoveStep;
  // With no way to go there would be no move to wait for, so that case takes the direct path below
  // and the archived items are destroyed at once.
  if (animate && target != board.position().y) {
    boardMoveTween = MoveYTo(board, target, std::max(0.01, boardMoveDuration))
                         .With(Ease::kOutCubic)
                         .EachStep(WhileAlive([this] { UpdateCurrentCloudLockPosition(); }))
                         .Then(WhileAlive([this] {
                           boardMoveTween = {};
                           UpdateCurrentCloudLockPosition();
                           DestroyPendingRemovedItems();
                         }));
    return;
  }
  board.SetY(target);
  DestroyPendingRemovedItems();
}

// Leaves the board where it stopped and the archived items alive; the callers see to both.
void IceCreamScene::CancelBoardMoveAnimation() {
  boardMoveTween.Stop();
  boardMoveTween = {};
}

void IceCreamScene::DestroyPendingRemovedItems() {
  for (const auto& item : pendingRemovedItems) {
    // An item may have been destroyed by other means in the meantime, which leaves its handle
    // empty.
    if (!item) continue;
    item->node().Hide();
    item->node().Destroy();
  }
  pendingRemovedItems.clear();
}

// Milk and the waiting list.

void IceCreamScene::OnSeedEvent() {
  // Read and cleared in one step, so the guide's first tip ends with the next tap on the milk,
  // whatever comes of that tap.
  const bool hideGuide = std::exchange(hideGuideOnSeed_, false);
  std::vector<IceCreamCell> cells;
  const int required = seedSpawnCount;
  // The result is not needed, as the size of cells tells how many fit. With 4 wanted and 3 free, 3
  // ice creams land and 1 goes to the waiting list; only a board without any free cell turns the
  // tap down, and then no milk is spent.
  TryGetRandomEmptyCells(required, cells);
  PackData& pack = Packs();
  if (cells.empty()) {
    Utils::ShowGuideTip2(Key(kNoSpace));
  } else if (pack.icecream_milk_count <= 0 && !Global().isDebug) {
    AudioManger::PlaySound("button");
    auto& guide = Spawn<BaseUI>("UI/icecream_merge/MergeGuide1", Global().UIRoot);
    guide.preObj = node();
  } else {
    ui_.milkText->SetNumber(pack.icecream_milk_count - 1);
    // One tap costs one milk, however many ice creams it brings.
    --pack.icecream_milk_count;
    PackManager::Instance().SaveData();
    EventManager::TriggerEvent(events::kChangeIcecreamMilkNum);
    if (isGuide) {
      // Stays off until GuideTip2 turns it on again, so that no further ice creams arrive while
      // the guide sets up its pair.
      ui_.seedBtn->SetEnabled(false);
      isGuide = false;
      JumpGuideElement();
    } else {
      const int overflow = required - static_cast<int>(cells.size());
      for (int i = 0; i < overflow; ++i) removedElements.push_back(IceCreamBoardSaveData::ElementData::Waiting("1"));
      if (overflow > 0) RefreshRemovedElementUI();
      for (const IceCreamCell cell : cells) {
        IceCreamItem& item = CreateItem(cell.row, cell.col, "1");
        // Set before the flight starts, so that nobody can grab the item in the air; the flight
        // clears it on landing.
        item.SetSpawning(true);
        PlayItemSpawnAnimation(item, ui_.seedBtn->node().world_position(), cell);
      }
      // The new items are already in the grid, so leaving during their flight does not lose them.
      SaveBoard();
      AudioManger::PlaySound("merge/drag_item");
      AnimalManager::Instance().DOAnimalTask(AnimalTaskType::merge, 1);
    }
  }
  if (hideGuide) HideGuide();
}

// The layout brings one icon, and copies are added until there are seedSpawnCount of them: a count
// of 3 makes two copies.
void IceCreamScene::InitSeedUI() {
  while (ui_.seedIcons->child_count() < seedSpawnCount) CopyPictures(ui_.seedIcons->Child(0), ui_.seedIcons);
}

// Runs when the boost popup is tapped away, so the new icon pops up in full view.
void IceCreamScene::AddSeedUI() {
  Node& icon = CopyPictures(ui_.seedIcons->Child(0), ui_.seedIcons);
  Utils::PopScale(icon, 0, 1);
}

void IceCreamScene::RefreshRemovedElementUI() {
  ui_.removeNumText->SetNumber(static_cast<long long>(removedElements.size()));
  ui_.removeListBtn->node().SetActive(!removedElements.empty());
}

void IceCreamScene::OnRemoveListEvent() {
  if (removedElements.empty()) return RefreshRemovedElementUI();
  IceCreamCell cell;
  if (!TryGetRandomEmptyCell(cell)) return Utils::ShowGuideTip2(Key(kNoSpace));
  // Takes the oldest entry first and uses its id alone; the row and col it once had do not matter,
  // as it gets a new cell.
  IceCreamItem& item = CreateItem(cell.row, cell.col, removedElements.front().id);
  item.SetSpawning(true);
  // Erased only after CreateItem has read the id out of this very entry.
  removedElements.erase(removedElements.begin());
  RefreshRemovedElementUI();
  // Saved once the item has left the list and joined the grid, so the file holds it in one place
  // and not in both.
  SaveBoard();
  const Vec2 from = ui_.removeListBtn ? ui_.removeListBtn->node().world_position() : ui_.elementRoot->world_position();
  PlayItemSpawnAnimation(item, from, cell);
  AudioManger::PlaySound("merge/drag_item");
}

// Adds that many ice creams of id "1" to the waiting list; zero or less changes nothing and saves
// nothing.
void IceCreamScene::AddremovedElements(int overflowCount) {
  if (overflowCount <= 0) return;
  for (int i = 0; i < overflowCount; ++i) removedElements.push_back(IceCreamBoardSaveData::ElementData::Waiting("1"));
  RefreshRemovedElementUI();
  SaveBoard();
}

void IceCreamScene::PlayItemSpawnAnimation(IceCreamItem& item, Vec2 spawnWorldPosition, IceCreamCell targetCell,
                                           float jumpHeight, double scaleSeconds) {
  Node& node = item.node();
  // CreateItem has put the item on its cell already; it is taken back to the start here and jumps
  // to the cell again.
  node.SetWorldPosition(spawnWorldPosition);
  // The full scale is kept before shrinking, as the tween has to return to it.
  const Vec2 scale = node.scale();
  node.SetScale(scale * 0.6f);
  Utils::AddCanvasLayer(node, kSpawnLayer);
  // The item can be archived and destroyed while it flies, so the last step holds a handle and
  // checks it instead of trusting the reference.
  Handle<IceCreamItem> flying = item;
  Sequence(node)
      .Append(JumpTo(node, GetPoint(targetCell.row, targetCell.col), jumpHeight, 0.55).With(Ease::kOutSine))
      .Join(ScaleTo(node, scale, scaleSeconds).With(Ease::kOutBack))
      .Then([flying] {
        if (!flying) return;
        flying->node().SetSortOrder(std::nullopt);
        flying->SnapToGrid();
        flying->SetSpawning(false);
      });
}

void IceCreamScene::SpawnBasicMergeRewards(const IceCreamItem& mergedItem) {
  // curLevel is the level after the merge, so the threshold speaks of the result and not of the
  // two items that went in.
  if (!mergedItem.IsBasicElement() || mergedItem.curLevel < BoxRewardResultLevel) return;
  const Vec2 from = mergedItem.node().world_position();
  for (const std::string& id : icecream::MergeRewardsFor(mergedItem.curLevel)) SpawnOrStoreMergeReward(id, from);
  AudioManger::PlaySound("merge/drag_item");
}

void IceCreamScene::SpawnOrStoreMergeReward(const std::string& itemId, Vec2 spawnWorldPosition) {
  // A reward is not lost on a full board: it waits in the list. Saving is left to CombineItems,
  // which does it after all rewards are placed.
  if (TrySpawnMergeReward(itemId, spawnWorldPosition)) return;
  removedElements.push_back(IceCreamBoardSaveData::ElementData::Waiting(itemId));
  RefreshRemovedElementUI();
}

bool IceCreamScene::TrySpawnMergeReward(const std::string& itemId, Vec2 spawnWorldPosition) {
  IceCreamCell cell;
  if (!TryGetRandomEmptyCell(cell)) return false;
  IceCreamItem& item = CreateItem(cell.row, cell.col, itemId);
  item.SetSpawning(true);
  PlayItemSpawnAnimation(item, spawnWorldPosition, cell, 92.95f, 0.3);
  return true;
}

// Taps on special items.

bool IceCreamScene::CanConsumeBoardItem(const IceCreamItem* item) const {
  // The grid has to hold this very item still. One that was used a moment ago and awaits
  // destruction fails here, so it cannot pay out twice.
  return item && !item->IsLocked() && !item->IsSpawning() && !item->IsCoveredByCloud() &&
         IsActiveBoardCell(item->row, item->col) && merge_Arr[item->row][item->col].get() == item;
}

bool IceCreamScene::RemoveBoardItem(IceCreamItem* item) {
  if (!CanConsumeBoardItem(item)) return false;
  // The cell is free from here on, so coins from a pig may land where the pig stood. The caller
  // has to save.
  merge_Arr[item->row][item->col] = {};
  item->SetSpawning(true);
  item->node().Hide();
  item->node().Destroy();
  return true;
}

bool IceCreamScene::HandleItemDoubleClick(IceCreamItem* item) {
  // Seeds, boxes and pigs can be used at any level, coins and tools only at their top level. For
  // the rest false comes back and the item stays.
  if (!CanConsumeBoardItem(item)) return false;
  if (item->IsSeedElement()) return ConsumeSeedItem(item);
  if (item->IsBoxElement()) return ConsumeBoxItem(item);
  if (item->IsPigElement()) return ConsumePigItem(item);
  if (item->IsCoinElement() && item->IsMaxLevel()) return ConsumeMaxCoinItem(item);
  if (item->IsToolElement() && item->IsMaxLevel()) return ConsumeMaxToolItem(item);
  return false;
}

bool IceCreamScene::ConsumeSeedItem(IceCreamItem* item) {
  if (!item || !item->IsSeedElement() || !RemoveBoardItem(item)) return false;
  seedSpawnCount = std::clamp(seedSpawnCount + 1, 1, icecream::kMaxSeedSpawnCount);
  // Stored before the popup opens, so leaving while it shows keeps the larger count.
  SaveBoard();
  OpenEfficiencyPopup();
  AudioManger::PlaySound("reward2");
  return true;
}

bool IceCreamScene::ConsumeBoxItem(IceCreamItem* item) {
  if (!item || !item->IsBoxElement()) return false;
  const int level = item->curLevel;
  if (!RemoveBoardItem(item)) return false;
  SaveBoard();
  ShowMaxBoxReward(level);
  return true;
}

void IceCreamScene::ShowMaxBoxReward(int lv) {
  const BookStep* reward = BoxReward(lv);
  // A level without an entry in the table shows and pays nothing.
  if (!reward) return;
  RewardCtrl::Open(*reward, RewardTitleType::Merge);
  SaveManager::Instance().SaveRewardData(reward->list, "icecream_merge");
}

bool IceCreamScene::ConsumePigItem(IceCreamItem* item) {
  if (!item || !item->IsPigElement()) return false;
  const Vec2 where = item->node().world_position();
  const int level = item->curLevel;
  if (!RemoveBoardItem(item)) return false;
  // Comes before the save, so that the coins and the pig's removal are stored together.
  SpawnPigCoinRewards(where, level);
  SaveBoard();
  return true;
}

bool IceCreamScene::ConsumeMaxToolItem(IceCreamItem* item) {
  if (!item || !item->IsToolElement() || !item->IsMaxLevel()) return false;
  const Vec2 where = item->node().world_position();
  if (!RemoveBoardItem(item)) return false;
  SaveBoard();
  ShowMaxToolReward(where);
  return true;
}

bool IceCreamScene::ConsumeMaxCoinItem(IceCreamItem* item) {
  if (!item || !item->IsCoinElement() || !item->IsMaxLevel()) return false;
  const Vec2 where = item->node().world_position();
  if (!RemoveBoardItem(item)) return false;
  SaveBoard();
  ShowCoinReward(where);
  return true;
}

void IceCreamScene::OpenEfficiencyPopup() {
  auto& popup = Spawn<ShowEfficiencyBoost>(ShowEfficiencyBoost::kPath, Global().UIRoot);
  // The popup hangs under the UI root and not under the board, so it may outlast it; WhileAlive
  // then drops the call.
  popup.SetCallBack(WhileAlive([this] { AddSeedUI(); }));
}

// Places as many coins as there are free cells and puts the others on the waiting list: with 5
// coins and 3 cells, the first 3 fly out and 2 wait.
void IceCreamScene::SpawnPigCoinRewards(Vec2 spawnWorldPosition, int lv) {
  const std::vector<int> coins = icecream::PigCoinLevels(lv);
  std::vector<IceCreamCell> cells;
  TryGetRandomEmptyCells(static_cast<int>(coins.size()), cells);
  for (size_t i = 0; i < coins.size(); ++i) {
    const std::string id = fmt::format("coin_{}", coins[i]);
    if (i < cells.size()) {
      IceCreamItem& coin = CreateItem(cells[i].row, cells[i].col, id);
      coin.SetSpawning(true);
      PlayItemSpawnAnimation(coin, spawnWorldPosition, cells[i]);
    } else {
      removedElements.push_back(IceCreamBoardSaveData::ElementData::Waiting(id, coins[i]));
    }
  }
  AudioManger::PlaySound("coin_appear");
  if (coins.size() > cells.size()) RefreshRemovedElementUI();
}

void IceCreamScene::ShowMaxToolReward(Vec2 pos) {
  // The upper bounds are not drawn, so k is 1 or 2 and x and y are 0 or 1.
  const int k = Rng().Int(1, 3);
  const int x = Rng().Int(0, 2);
  const int y = Rng().Int(0, 2);
  const std::vector<RewardStep> rewards = {{RewardType::Lightball, x == 1 ? 1 : -15},
                                           {static_cast<RewardType>(k), y == 1 ? 1 : -15}};
  // The same list is shown and saved, so the icons match what the player receives.
  RewardBox(rewards, pos, {90, 60});
  SaveManager::Instance().SaveRewardData(rewards, "icecream_merge");
}

void IceCreamScene::ShowCoinReward(Vec2 pos) {
  const std::vector<RewardStep> rewards = {{RewardType::Coin, 100}};
  RewardBox(rewards, pos, {0, 50});
  SaveManager::Instance().SaveRewardData(rewards, "icecream_merge");
}

// Takes the list by value because the task goes on after the caller has returned, when the
// caller's own list is gone.
Task IceCreamScene::RewardBox(std::vector<RewardStep> step, Vec2 pos, Vec2 spread) {
  Node& root = *Global().UIRoot;
  Spawn("Assets/Module/book/Prefabs/RewardIn_3", root).SetWorldPosition(pos);
  for (size_t i = 0; i < step.size(); ++i) {
    AudioManger::PlaySound("reward2");
    auto& icon = Spawn<RewardIcon>(RewardIcon::kPath, root);
    icon.node().SetWorldPosition(pos);
    icon.InitStep(step[i]);
    // With a spread of {90, 60}, the first icon is 45 to the left and the second 45 to the right,
    // both 60 up. A spread.x of 0 is meant for a single icon and is used as it is.
    const Vec2 offset = spread.x == 0 ? spread : Vec2(i * spread.x - 45, spread.y);
    icon.node().SetPosition(icon.node().position() + offset);
    Utils::PopAndFloatAway(icon, {.scale = 0.75f, .seconds = 0.7, .rise = 100, .fade_delay = 0.3});
    co_await Seconds(0.1);
  }
}

void IceCreamScene::GrantFinalReward() {
  // The prize is saved with the level that earned it, so that quitting on its popup loses nothing.
  const BookStep* reward = BoxReward(kFinalRewardEntry);
  if (!reward) return;
  SaveManager::Instance().SaveRewardData(reward->list, "icecream_merge");
  SaveManager::Instance().SaveGameData();
  Preferences::SetInt("merge_avatar_2", 1);
  Preferences::SetInt("merge_banner_2", 1);
  // The banner and avatar open from the callback of the reward popup, so the two do not lie over
  // each other.
  RewardCtrl::Open(*reward, RewardTitleType::Merge,
                   [](bool) { BannerAndAvatarReward::Open(kFinalBanner, kFinalAvatar); });
}

void IceCreamScene::OnShowBigReward() {
  AudioManger::PlaySound("button");
  if (const BookStep* reward = BoxReward(kFinalRewardEntry)) {
    ShowGrandPrizeBubble(ui_.bigRewardBox, BubbleSide::kLeft, reward->list, kFinalAvatar, kFinalBanner);
  }
}

// Screens.

void IceCreamScene::OnInfoEvent() {
  AudioManger::PlaySound("button");
  auto& rules = Spawn<GuideLayerCtrl>("UI/icecream_merge/MergeGuide2", Global().UIRoot);
  // The rules lead on to the first tip only during the first visit; opened from the info button
  // later, they have nothing to follow.
  if (isGuide) rules.SetCallback(WhileAlive([this] { GuideTip1(); }));
}

void IceCreamScene::OnShopEvent() {
  AudioManger::PlaySound("button");
  Spawn("UI/icecream_merge/IceCreamShop", Global().UIRoot);
}

// The first visit.

void IceCreamScene::GuideTip1() {
  if (!isGuide) return;
  GuideCtrl& guide = Spawn<GuideCtrl>(GuideCtrl::kPath, Global().UIRoot2);
  // Kept because GuideTip2 shows this same guide again.
  gradeTip = guide;
  guide.SetTxt("icecream_guide_tap_milk");
  guide.SetKuangScale(1);
  guide.Show(false, {0, -150});
  guide.SetPanelRaycastTarget(true);
  guide.node().SetScale(ScreenFitScale());
  Node& group = ui_.seedBtn->node().parent();
  // Raises the milk button above the guide's panel, which takes the touches elsewhere;
  // ReturnLifted has to put it back later.
  guide.Lift(group);
  guide.SetJiantouLocal(group.position() + Vec2(0, 260));
  guide.SetJiantouRotation(180);
  // Tells OnSeedEvent to hide this tip once the milk has been tapped.
  hideGuideOnSeed_ = true;
}

void IceCreamScene::HideGuide() {
  hideGuideOnSeed_ = false;
  if (!gradeTip) return;
  // The lifted button goes back to its own parent before the guide is hidden; otherwise it would
  // vanish with it. The guide is only hidden, not closed, as the second tip still needs it.
  gradeTip->ReturnLifted();
  gradeTip->node().Hide();
}

Task IceCreamScene::JumpGuideElement() {
  // The guide's ice cream goes to the bottom left corner, or wherever there is room if the player has filled it.
  IceCreamCell cell{0, 0};
  if (GetItem(0, 0) || IsCloudCovered(0, 0)) TryGetRandomEmptyCell(cell);
  IceCreamItem& item = CreateItem(cell.row, cell.col, "1");
  item.SetSpawning(true);
  PlayItemSpawnAnimation(item, ui_.seedBtn->node().world_position(), cell);
  SaveBoard();
  AudioManger::PlaySound("merge/drag_item");
  // Longer than the jump of 0.55 seconds, so the ice cream has landed and can be dragged when the
  // next tip appears.
  co_await Seconds(0.8);
  GuideTip2();
}

void IceCreamScene::GuideTip2() {
  // The tip teaches a merge of the lowest two cells of the first row, so both have to be filled by
  // now.
  IceCreamItem* first = GetItem(0, 0);
  IceCreamItem* second = GetItem(0, 1);
  if (!first || !second || !gradeTip) {
    // The player has moved one of the pair; there is nothing left to point at.
    isGuide = false;
    ui_.seedBtn->SetEnabled(true);
    if (gradeTip) gradeTip->Close();
    return;
  }
  GuideCtrl& guide = *gradeTip;
  guide.node().Show();
  guide.ui.m_jiantouObj->Hide();
  // Moves the guide under the scene, so that the openings added below can be given in the scene's
  // coordinates.
  guide.node().SetParent(node(), Keep::kLocalPlace);
  guide.node().SetLocalPosition({0, 0});
  guide.SetTxt("icecream_guide_drag");
  guide.Show(false, {0, -50});
  for (const IceCreamCell cell : {IceCreamCell{0, 0}, IceCreamCell{0, 1}}) {
    // GetPoint counts from the middle of the board, while the content that holds the board sits
    // kRootHeight above the scene's origin.
    const Vec2 centre = GetPoint(cell.row, cell.col) + Vec2(0, kRootHeight);
    guide.AddCeilRect(centre.x, centre.y, GridSize, GridSize);
  }
  // Both items are raised above the guide's panel, so that one can be dragged onto the other.
  guide.Lift(first->node());
  guide.Lift(second->node());
  guide.SetHandPos({-390, -650}, HandDirection::Up);
  // OnSeedEvent cleared the flag when the milk was tapped; it is set again for the drag, until
  // HideGuide2 ends the guide.
  isGuide = true;
  ui_.seedBtn->SetEnabled(true);
}

void IceCreamScene::HideGuide2() {
  // Cleared before the check, so that the guide ends even when its tip is already gone.
  isGuide = false;
  if (!gradeTip) return;
  gradeTip->ReturnLifted();
  gradeTip->node().Hide();
}

// The efficiency popup.

void ShowEfficiencyBoost::OnCreated() {
  const float scale = ScreenFitScale();
  const std::pair<Handle<Node>, double> steps[] = {
      {ui_.titleText, 0}, {ui_.logoImage, 0.1}, {ui_.detailText, 0.2}, {ui_.tapObj, 0.4}};
  // The parts pop up one after another, the last of them starting after 0.4 seconds.
  for (const auto& [element, delay] : steps) Utils::PopScale(element, delay, scale);
  // Taps count from 0.8 seconds on, so a leftover tap from the board does not close the popup
  // before it can be read.
  After(0.8, [this] { canTouch = true; });
  Touches(node()).on_click.Add(this, [this](const Pointer&) { OnTap(); });
}

void ShowEfficiencyBoost::OnTap() {
  if (!canTouch) return;
  // Shut again before the callback, as a second tap before the node is gone would add another
  // icon.
  canTouch = false;
  if (callback) callback();
  node().Destroy();
}

}  // namespace orvane
