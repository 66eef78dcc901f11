/*
 * Runs the merge board: it fills the cells from the save or the map tables, applies drops, merges
 * and sales, releases items from boxes and steps through the first-time guide. The handle in
 * merge_Arr and the row and col of its item must agree, which PlaceItem takes care of. Merges and
 * sales call AutoJumpElement, which lets a waiting box go on or else triggers a save. The
 * coroutines hold isMerging while items are in flight, and that blocks the box button, automatic
 * merge, hints and closing.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/language/language_manager.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "foundation/widgets/small_widgets.h"
#include "merge/board/merge_board.h"
#include "merge/board/merge_manager.h"
#include "merge/board/merge_rules.h"
#include "merge/shared/data_table_parser.h"
#include "merge/shared/merge_popups.h"

namespace orvane {
namespace {

using merge_rules::CellCentre;

constexpr double kGuideDelay = 0.2;
constexpr double kSwapTime = 0.3;
constexpr double kMoveTime = 0.1;
constexpr double kBoxFlight = 0.5;
// Longer than kBoxFlight, so the box lands 0.1 seconds before its items come out.
constexpr double kReleaseDelay = 0.6;
constexpr float kJumpHeight = 100;
constexpr Vec2 kGuideFrameHigh{0, 50};
constexpr Vec2 kGuideFrameLow{0, -50};
constexpr Vec2 kArrowBelow{0, -180};
/// The box button stands on the screen's bottom edge, so its arrow points down at it from above.
constexpr Vec2 kArrowAboveBox{0, 180};
/// The guide's three items, and their cells on the top row.
struct GuideDrop {
  std::string_view id;
  Vector2IntNew cell;
};
// The two equal items lie side by side for the first merge. GuideTip2 looks for them at (2, 8) and
// (3, 8), so the cells must match there.
constexpr std::array kGuideDrops = {GuideDrop{"10002", {2, 8}}, GuideDrop{"10002", {3, 8}}, GuideDrop{"20001", {0, 8}}};
constexpr std::array<std::string_view, 7> kKindKeys = {"",
                                                       "merge_kind_ice",
                                                       "merge_kind_animal",
                                                       "merge_kind_tools",
                                                       "merge_kind_coffee",
                                                       "merge_kind_snowman",
                                                       "merge_kind_yarn"};

}  // namespace

std::string_view MergeKindKey(int kind) {
  return kind >= 1 && kind <= kMergeKinds ? kKindKeys[kind] : std::string_view();
}

MergeItem* MergeControl::GetMergeItem(int r, int c) const {
  if (!merge_rules::OnBoard({r, c})) return nullptr;
  const auto& item = Cell(r, c);
  return item ? &*item : nullptr;
}

// Frees the cell and nothing more; the item's node has to be destroyed separately.
void MergeControl::SetEmpty(int r, int c) {
  if (merge_rules::OnBoard({r, c})) Cell(r, c) = {};
}

// Sets both sides of the link but not the node's position. It checks neither the bounds nor what
// stood in the cell, so the caller must pass a cell on the board whose old item is dealt with.
void MergeControl::PlaceItem(MergeItem& item, int r, int c) {
  item.row = r;
  item.col = c;
  Cell(r, c) = item;
}

// Swaps two items, or moves one if the target is empty. The other item is looked up first and then
// takes the old cell: moving (2, 3) onto (4, 5) sends the item of (4, 5) to (2, 3). The nodes stay
// where they are, so the caller has to animate them.
void MergeControl::ChangeMergeItem(MergeItem& item, int r, int c) {
  const int old_r = item.row;
  const int old_c = item.col;
  MergeItem* other = GetMergeItem(r, c);
  Cell(old_r, old_c) = {};
  if (other != nullptr) PlaceItem(*other, old_r, old_c);
  PlaceItem(item, r, c);
}

// The first cell keeps its item, which goes up a level, and the second is emptied. Both are looked
// up before anything changes, so a missing item leaves the board as it was.
void MergeControl::CombineItem(int r1, int c1, int r2, int c2) {
  MergeItem* gone = GetMergeItem(r2, c2);
  MergeItem* kept = GetMergeItem(r1, c1);
  if (gone == nullptr || kept == nullptr) return;
  gone->node().Destroy();
  SetEmpty(r2, c2);
  kept->UpdateLevel();
}

std::vector<Vector2IntNew> MergeControl::GetEmptyVec() const {
  std::vector<Vector2IntNew> cells;
  for (int c = kMergeRows - 1; c >= 0; --c) {
    for (int r = 0; r < kMergeColumns; ++r) {
      if (!Cell(r, c)) cells.push_back({r, c});
    }
  }
  return cells;
}

// Returns the first match from the top row down. Unlike FindMergeItem2, it also accepts items that
// are marked for an order.
MergeItem* MergeControl::FindMergeItem(std::string_view id) const {
  for (int c = kMergeRows - 1; c >= 0; --c) {
    for (int r = 0; r < kMergeColumns; ++r) {
      MergeItem* item = GetMergeItem(r, c);
      if (item != nullptr && !item->isLocked && !item->isDelivering && item->mergeIdStr == id) return item;
    }
  }
  return nullptr;
}

// Finds a partner to merge with. The caller sets isMark on its own item first, or the search could
// return that very item.
MergeItem* MergeControl::FindMergeItem2(std::string_view id) const {
  for (int c = kMergeRows - 1; c >= 0; --c) {
    for (int r = 0; r < kMergeColumns; ++r) {
      MergeItem* item = GetMergeItem(r, c);
      if (item != nullptr && item->Movable() && !item->isMark && !item->isOkOrder && item->mergeIdStr == id) {
        return item;
      }
    }
  }
  return nullptr;
}

bool MergeControl::CheckOrderBy(std::string_view id) const {
  for (const OrderData& order : MergeRecord().order_datas) {
    if (std::ranges::find(order.mergeIds, id) != order.mergeIds.end()) return true;
  }
  return false;
}

void MergeControl::CheckBroadAndOrder() {
  for (const auto& item : merge_Arr) {
    if (item && !item->isLocked && !item->IsBox()) item->SetOrderOk(CheckOrderBy(item->mergeIdStr));
  }
}

void MergeControl::UpdateUi() {
  CheckBroadAndOrder();
  ui.orderMgr->UpdateOrderUi();
}

// The new item is not on the board yet: the caller still has to initialise it and enter it with
// PlaceItem.
MergeItem& MergeControl::MakeItem(Vec2 position) {
  auto& item = Spawn<MergeItem>(MergeItem::kPath, ui.boradRoot);
  item.node().SetLocalPosition(position);
  return item;
}

void MergeControl::OnCreated() {
  BaseUI::OnCreated();
  Instance = *this;
  MergeConfigData& record = MergeRecord();
  record.merge_type = 1;
  MergeManager::Instance().InitData();
  seedCount = record.seedCount;
  hasSeed = record.hasSeed;
  seedVec = record.seedVec.value_or(Vector2IntNew{});
  if (record.dataList.empty()) {
    BuildFromMap();
  } else {
    BuildFromRecord();
  }
  // SetEnergyAction passes the needs in list order, so the locks with the lowest maxEnergy come
  // first. The stable sort keeps ties in the order in which they were built.
  std::ranges::stable_sort(mergeLockList, {}, [](const Handle<MergeItem>& item) { return item->maxEnergy; });
  ui.boxNumText->node().parent().SetActive(Global().isDebug);
  if (Global().isDebug) ui.boxNumText->SetNumber(Preferences::GetInt("merge_box_num"));
  ShowBoxNum();
  ui.orderMgr->InitData();
  UpdateUi();
  HideMergeSell();
  EventManager::AddEventListener(events::kMergeAddItem, this, &MergeControl::OnMergeAddItem);
  EventManager::AddEventListener(events::kSaveMergeData, this, &MergeControl::OnSaveMergeData);
  Every(1, 1, [this] { ShopTipTimer(); });
  if (record.guide_index == 0) After(kGuideDelay, [this] { GuideTip1(); });
  // A box that was saved before it began to release waits on its cell, and goes on at once.
  if (!hasSeed) {
    for (const auto& item : merge_Arr) {
      if (item && item->isSeed) {
        hasSeed = true;
        seedVec = {item->row, item->col};
        After(0, [this] { AutoJumpElement(); });
        break;
      }
    }
  }
}

void MergeControl::OnStarted() {
  ui.boxBtn->OnClick(this, &MergeControl::OnBoxEvent);
  ui.autoBtn->OnClick(this, &MergeControl::OnAutoEvent);
  ui.shopBtn->OnClick(this, [this] {
    AudioManger::PlaySoundAndHit("button");
    // With the merge_type of 1 that OnCreated sets, this opens UI/merge/MergeShop2.
    OpenPopup(fmt::format("UI/merge/MergeShop{}", MergeRecord().merge_type + 1));
  });
  ui.infoBtn->OnClick(this, [] {
    AudioManger::PlaySoundAndHit("button");
    OpenPopup("UI/merge/MergeGuide2");
  });
  ui.closeBtn->OnClick(this, &MergeControl::OnCloseEvent);
  ui.sellBtn->OnClick(this, &MergeControl::OnSellEvent);
}

void MergeControl::OnDestroyed() {
  if (gradeTip) gradeTip->Close();
}

void MergeControl::OnCloseEvent() {
  // A box on its way out or an order being delivered would be saved half done.
  if (isMerging || isTouch || isClosing) return;
  OnSaveMergeData();
  BaseUI::OnCloseEvent();
}

void MergeControl::BuildFromMap() {
  const auto scores = DataTableParser::ParseCSV("UI/merge/lock_score", ',');
  const auto map = DataTableParser::ParseCSV("UI/merge/merge_map", ',');
  if (!map || !scores) {
    LogError("The merge board's map tables are missing; the board starts empty");
    return;
  }
  for (int c = kMergeRows - 1; c >= 0; --c) {
    for (int r = 0; r < kMergeColumns; ++r) {
      const std::string_view entry = map->At(r, c);
      if (entry.empty() || entry == "null") continue;
      // The energy need comes from the same cell of the second table. One that is not a whole
      // number is logged and becomes 1, so the item still gets a need.
      const auto need = WholeNumberIn(scores->At(r, c));
      if (!need) LogError("lock_score has no whole number at ({}, {}): '{}'", r, c, scores->At(r, c));
      MergeItem& item = MakeItem(CellCentre(r, c));
      item.Init(r, c, entry);
      item.SetEnergy(0, need.value_or(1));
      PlaceItem(item, r, c);
      mergeLockList.push_back(item);
    }
  }
}

void MergeControl::BuildFromRecord() {
  for (const MergeData& data : MergeRecord().dataList) {
    // The first entry for a cell wins; a second one for it, or one off the board, is logged and
    // skipped.
    if (!merge_rules::OnBoard({data.row, data.col}) || Cell(data.row, data.col)) {
      LogError("The merge save has a stray cell ({}, {}); it is left out", data.row, data.col);
      continue;
    }
    MergeItem& item = MakeItem(CellCentre(data.row, data.col));
    item.Init(data.row, data.col, data.ids);
    item.SetEnergy(data.curSocre, data.maxSocre);
    item.setIsLock(data.islocked);
    PlaceItem(item, data.row, data.col);
    if (item.isLocked) mergeLockList.push_back(item);
  }
}

// Also listens to kSaveMergeData, so triggering that event stores the board. Empty cells get no
// entry, and the position saved is the one in merge_Arr.
void MergeControl::OnSaveMergeData() {
  MergeConfigData& record = MergeRecord();
  record.seedVec = seedVec;
  record.seedCount = seedCount;
  record.hasSeed = hasSeed;
  std::vector<MergeData> cells;
  for (int c = kMergeRows - 1; c >= 0; --c) {
    for (int r = 0; r < kMergeColumns; ++r) {
      const MergeItem* item = GetMergeItem(r, c);
      if (item == nullptr) continue;
      cells.push_back({.ids = item->mergeIdStr,
                       .row = r,
                       .col = c,
                       .maxSocre = item->maxEnergy,
                       .curSocre = item->curEnergy,
                       .islocked = item->isLocked});
    }
  }
  MergeManager::Instance().MergeArrayToList(std::move(cells));
}

void MergeControl::DropItem(MergeItem& item, Vec2 point) {
  const Vector2IntNew cell = merge_rules::CellAt(point);
  // Read before ChangeMergeItem overwrites row and col: a rejected item goes back here, and a
  // swapped one flies here.
  const Vec2 home = CellCentre(item.row, item.col);
  MergeItem* other = item.IsOutBroad(cell.x, cell.y) ? nullptr : GetMergeItem(cell.x, cell.y);
  if (item.IsOutBroad(cell.x, cell.y) ||
      (other != nullptr && (other->isLocked || other->IsBox() || other->isDelivering))) {
    item.node().SetLocalPosition(home);
    return;
  }
  // Two equal items with isMax set fail this test and change places below instead.
  if (other != nullptr && other->mergeIdStr == item.mergeIdStr && !item.isMax) {
    QuilloSdk::Instance().SetMergeDrag();
    // The dragged item is the one that goes. The one under it survives and levels up, so the
    // selection moves to the target cell.
    CombineItem(cell.x, cell.y, item.row, item.col);
    ShowMergeSell(cell.x, cell.y);
    AutoJumpElement();
    AudioManger::PlaySound("merge/merge1");
    return;
  }
  if (other != nullptr) MoveTo(other->node(), home, kSwapTime).With(Ease::kOutBack, 1);
  MoveTo(item.node(), CellCentre(cell.x, cell.y), kMoveTime);
  // A move or swap leaves the number of free cells unchanged, so a waiting box gains no room and
  // AutoJumpElement is not called.
  ChangeMergeItem(item, cell.x, cell.y);
  AudioManger::PlaySound("gem_click");
}

void MergeControl::ShowMergeSell(int r, int c) {
  ui.bottomPanel1->Show();
  ui.bottomPanel2->Hide();
  MergeItem* item = GetMergeItem(r, c);
  if (item == nullptr) return;
  selectMergeItem = *item;
  ui.selectText->SetText(Tr("merge_item_level", Tr(MergeKindKey(item->kind)), item->curLevel));
  const MergeConfig* row = MergeManager::Instance().GetMergeData(item->mergeIdStr);
  ui.sellText->SetText(fmt::format("+{}", row != nullptr ? row->sell : 0));
}

void MergeControl::HideMergeSell() {
  ui.bottomPanel1->Hide();
  ui.bottomPanel2->Show();
  selectMergeItem = {};
}

void MergeControl::OnSellEvent() {
  // The selection may be stale: since it was picked, the item can have gone or set off to an
  // order.
  if (selectMergeItem && selectMergeItem->Movable()) {
    MergeItem& item = *selectMergeItem;
    const MergeConfig* row = MergeManager::Instance().GetMergeData(item.mergeIdStr);
    SetEnergyAction(item.node().world_position(), row != nullptr ? row->sell : 0);
    SetEmpty(item.row, item.col);
    item.node().Destroy();
    AutoJumpElement();
  }
  HideMergeSell();
  ui.orderMgr->UpdateOrderUi();
}

void MergeControl::OnMergeAddItem(const std::string& id) {
  const auto cells = GetEmptyVec();
  if (!cells.empty()) {
    const Vector2IntNew cell = cells[Rng().Int(0, static_cast<int>(cells.size()))];
    MergeItem& item = MakeItem(CellCentre(cell.x, cell.y));
    item.Init(cell.x, cell.y, id);
    PlaceItem(item, cell.x, cell.y);
    UpdateUi();
  }
  OnSaveMergeData();
}

// Energy, locks and boxes.

void MergeControl::SetEnergyAction(Vec2 world_position, int count) {
  std::vector<int> needs;
  // A copy, because gift.item is an index into it. If AddEnergy leads to RemoveMergeLockList, the
  // live list shrinks and its later indices shift.
  const auto locked = mergeLockList;
  // A vanished item counts as a need of 0 instead of being left out, which keeps needs and locked
  // in step.
  for (const auto& item : locked) needs.push_back(item ? item->NeedEnergy() : 0);
  for (const auto& gift : merge_rules::SpreadEnergy(needs, count)) {
    const auto& item = locked[gift.item];
    if (!item) continue;
    item->AddEnergy(gift.amount);
    auto& trail = Spawn("FlowerTrail2", ui.boradRoot);
    trail.SetWorldPosition(world_position);
    MoveTo(trail, item->node().local_position(), 0.3);
    trail.Add<AutoDestroy>(1);
  }
}

void MergeControl::RemoveMergeLockList(MergeItem& item) {
  std::erase_if(mergeLockList, [&](const Handle<MergeItem>& locked) { return !locked || &*locked == &item; });
}

void MergeControl::ShowBoxNum() {
  const int boxes = MergeRecord().mergeBoxNum;
  ui.curboxNumText->SetNumber(boxes);
  ui.curboxNumText->node().SetActive(boxes != 0);
}

bool MergeControl::GuideCellsFree(Vector2IntNew box) const {
  // The box's own cell passes although it is taken, because JumpGuideElement removes the box
  // before it places the three items.
  return std::ranges::all_of(
      kGuideDrops, [&](const GuideDrop& drop) { return drop.cell == box || !Cell(drop.cell.x, drop.cell.y); });
}

void MergeControl::OnBoxEvent() {
  HideGuide();
  // One box at a time: seedCount and seedVec describe a single box, so the next has to wait until
  // this one is empty.
  if (hasSeed || isMerging) return;
  MergeConfigData& record = MergeRecord();
  if (record.mergeBoxNum <= 0) {
    AudioManger::PlaySoundAndHit("button");
    auto& guide = Spawn<MergeGuideLayer>("UI/merge/MergeGuide1", Global().UIRoot);
    guide.preObj = node();
    // The board goes with the player to the level, so it saves first.
    guide.before_leaving = WhileAlive([this] { OnSaveMergeData(); });
    if (Global().isDebug) {
      record.mergeBoxNum += 50;
      ShowBoxNum();
      EventManager::TriggerEvent(events::kChangeMergeBoxNum);
    }
    return;
  }
  // Taken before the box is placed, so the list includes the cell that the box will stand on.
  // JumpElement allows for that.
  auto cells = GetEmptyVec();
  if (cells.empty()) return;
  --record.mergeBoxNum;
  ShowBoxNum();
  EventManager::TriggerEvent(events::kChangeMergeBoxNum);
  AudioManger::PlaySound("jam_click");
  seedCount = 0;
  const Vector2IntNew cell = cells[Rng().Int(0, static_cast<int>(cells.size()))];
  MergeItem& box = MakeItem(ui.boradRoot->FromWorld(ui.boxBtn->node().world_position()));
  box.InitSeedBox(cell.x, cell.y);
  JumpTo(box.node(), CellCentre(cell.x, cell.y), kJumpHeight, kBoxFlight).With(Ease::kOutSine);
  PlaceItem(box, cell.x, cell.y);
  if (record.guide_index == 0 && GuideCellsFree(cell)) {
    JumpGuideElement(cell, kReleaseDelay);
  } else {
    JumpElement(std::move(cells), cell, kReleaseDelay);
  }
  const int opened = Preferences::GetInt("merge_box_num") + 1;
  Preferences::SetInt("merge_box_num", opened);
  ui.boxNumText->SetNumber(opened);
  QuilloSdk::Instance().UserTatalMergeBox();
  ShowTipTime = 0;
}

void MergeControl::AutoJumpElement() {
  // With no box waiting there is nothing to release, and the board is just saved. Otherwise
  // JumpElement triggers the save at its end.
  if (!hasSeed) {
    EventManager::TriggerEvent(events::kSaveMergeData);
    return;
  }
  JumpElement(GetEmptyVec(), seedVec, 0.05);
}

// Releases what the box still holds. If BoxWaits finds the room too small, the box keeps its cell;
// otherwise it goes and its own cell joins the list. With 4 items inside and 2 other free cells, a
// waiting box drops min(4, 2) = 2 now and keeps 2 for a later call from AutoJumpElement.
Task MergeControl::JumpElement(std::vector<Vector2IntNew> cells, Vector2IntNew box_cell, double delay) {
  isMerging = true;
  co_await Seconds(delay);
  MergeItem* box = GetMergeItem(box_cell.x, box_cell.y);
  // Cells may have been filled during the delay, so the list is checked against the board again.
  // The box's own cell stays in for now, as the branches below decide about it.
  std::erase_if(cells, [&](Vector2IntNew cell) { return cell != box_cell && GetMergeItem(cell.x, cell.y); });
  const int free = static_cast<int>(std::ranges::count_if(cells, [&](Vector2IntNew cell) { return cell != box_cell; }));
  const int inside = merge_rules::kItemsPerBox - seedCount;
  if (merge_rules::BoxWaits(free, inside)) {
    hasSeed = true;
    seedVec = box_cell;
    std::erase(cells, box_cell);
    if (box != nullptr) box->SetSeedBoxWait();
  } else {
    if (box != nullptr && box->isSeed) {
      box->node().Destroy();
      SetEmpty(box_cell.x, box_cell.y);
    }
    hasSeed = false;
    if (std::ranges::find(cells, box_cell) == cells.end()) cells.push_back(box_cell);
  }
  const int count = std::min(inside, static_cast<int>(cells.size()));
  const Vec2 from = CellCentre(box_cell.x, box_cell.y);
  for (int i = 0; i < count; ++i) {
    const int pick = Rng().Int(0, static_cast<int>(cells.size()));
    const Vector2IntNew cell = cells[pick];
    cells.erase(cells.begin() + pick);
    MergeItem& item = MakeItem(from);
    item.Init(cell.x, cell.y, MergeManager::Instance().GetSeedElement());
    JumpTo(item.node(), CellCentre(cell.x, cell.y), kJumpHeight, 0.4);
    PlaceItem(item, cell.x, cell.y);
    // Counts across calls and is saved, so a waiting box knows what is left inside. OnBoxEvent
    // sets it back to 0 for the next box.
    ++seedCount;
  }
  AudioManger::PlaySound("merge/drag_item");
  // Outlasts the jumps of 0.4 seconds, so isMerging is cleared after the items have landed.
  co_await Seconds(0.45);
  isMerging = false;
  EventManager::TriggerEvent(events::kSaveMergeData);
  UpdateUi();
}

Task MergeControl::JumpGuideElement(Vector2IntNew box_cell, double delay) {
  isMerging = true;
  co_await Seconds(delay);
  if (MergeItem* box = GetMergeItem(box_cell.x, box_cell.y)) box->node().Destroy();
  // Emptied before the drops are placed, since the box may stand on one of their cells.
  SetEmpty(box_cell.x, box_cell.y);
  hasSeed = false;
  const Vec2 from = CellCentre(box_cell.x, box_cell.y);
  for (const GuideDrop& drop : kGuideDrops) {
    MergeItem& item = MakeItem(from);
    item.Init(drop.cell.x, drop.cell.y, drop.id);
    MergeManager::Instance().UnlockItem(item.kind, item.curLevel);
    JumpTo(item.node(), CellCentre(drop.cell.x, drop.cell.y), kJumpHeight, 0.45);
    PlaceItem(item, drop.cell.x, drop.cell.y);
  }
  seedCount += static_cast<int>(kGuideDrops.size());
  AudioManger::PlaySound("merge/drag_item");
  co_await Seconds(0.5);
  isMerging = false;
  EventManager::TriggerEvent(events::kSaveMergeData);
  UpdateUi();
  GuideTip2();
}

// Hints and automatic merge.

void MergeControl::ShopTipTimer() {
  if (isMerging) return;
  // The old value is compared, so counting from 0 the hint comes on the third tick. StopTip sets
  // the counter to 100, past this test, and hints stay off until it is set back to 0.
  if (ShowTipTime++ == 2) {
    ShowTip();
    ShowTipTime = 0;
  }
}

void MergeControl::ShowTip() {
  for (int c = 0; c < kMergeRows; ++c) {
    for (int r = 0; r < kMergeColumns; ++r) {
      MergeItem* item = GetMergeItem(r, c);
      if (item == nullptr || !item->Movable() || item->isMark || item->isOkOrder || item->isMax) continue;
      // Hides this item from FindMergeItem2, which could otherwise return it as its own partner.
      item->isMark = true;
      MergeItem* partner = FindMergeItem2(item->mergeIdStr);
      item->isMark = false;
      if (partner == nullptr) continue;
      item->SetTipAction(partner->row, partner->col);
      partner->SetTipAction(item->row, item->col);
      return;
    }
  }
}

void MergeControl::OnAutoEvent() {
  if (isMerging) return;
  EventManager::TriggerEvent(events::kMergeSelectElement);
  HideMergeSell();
  QuilloSdk::Instance().SetMergeAuto();
  AutoMerge();
  ShowTipTime = 0;
}

// Goes over the board once, from the top row down. The marks stay on until the end, so a merged
// item is not merged again in the same run: four equal items become two of the next level, not one
// of the level after.
Task MergeControl::AutoMerge() {
  isMerging = true;
  bool merged = false;
  for (int c = kMergeRows - 1; c >= 0; --c) {
    for (int r = 0; r < kMergeColumns; ++r) {
      MergeItem* item = GetMergeItem(r, c);
      if (item == nullptr || !item->Movable() || item->isMark || item->isOkOrder || item->isMax) continue;
      item->ResetTip();
      item->isMark = true;
      MergeItem* partner = FindMergeItem2(item->mergeIdStr);
      if (partner == nullptr) continue;
      partner->isMark = true;
      CombineItem(r, c, partner->row, partner->col);
      merged = true;
      AudioManger::PlaySound("merge/merge1");
    }
  }
  co_await Seconds(0.3);
  for (const auto& item : merge_Arr) {
    if (item && !item->isLocked) item->isMark = false;
  }
  isMerging = false;
  // Comes after isMerging is cleared, because JumpElement sets the flag again for its own run and
  // a later clear would end that hold early.
  if (merged) AutoJumpElement();
}

// The first-time guide.

void MergeControl::GuideTip1() {
  // Checked again because the box button may have been pressed during the delay.
  if (MergeRecord().guide_index != 0 || hasSeed || isMerging) return;
  gradeTip = GuideCtrl::Open("merge_guide_box", kGuideFrameHigh);
  gradeTip->Spotlight(ui.boxGroup, kArrowAboveBox);
}

void MergeControl::HideGuide() {
  if (gradeTip) gradeTip->Close();
  gradeTip = {};
}

void MergeControl::GuideTip2() {
  MergeItem* first = GetMergeItem(2, 8);
  MergeItem* second = GetMergeItem(3, 8);
  // A drag in the meantime has begun the guide's next step already.
  if (MergeRecord().guide_index != 0 || first == nullptr || second == nullptr) return;
  StopTip();
  HideGuide();
  gradeTip = GuideCtrl::Open("merge_guide_merge", kGuideFrameLow);
  gradeTip->Lift(first->node());
  gradeTip->Lift(second->node());
  // The hand belongs to the guide's layer, so the cell goes from the board's units to the canvas
  // and from there to the space of the hand's parent.
  const Vec2 cell = ui.boradRoot->to_canvas().Apply(CellCentre(2, 8));
  gradeTip->SetHandPos(gradeTip->ui.m_handObj->node().parent().FromCanvas(cell), HandDirection::Right);
}

void MergeControl::HideGuide2() { HideGuide(); }

void MergeControl::GuideTip3(Node& card) {
  StopTip();
  HideGuide();
  gradeTip = GuideCtrl::Open("merge_guide_order", kGuideFrameHigh);
  gradeTip->Spotlight(card, kArrowBelow);
}

void MergeControl::HideGuide3() {
  HideGuide();
  After(2.2, [this] { GuideTip4(); });
}

void MergeControl::GuideTip4() {
  // Opening the next box brings the hints back, as OnBoxEvent closes this guide and sets
  // ShowTipTime to 0.
  StopTip();
  HideGuide();
  gradeTip = GuideCtrl::Open("merge_guide_next", kGuideFrameHigh);
  gradeTip->Spotlight(ui.boxGroup, kArrowAboveBox);
}

}  // namespace orvane
