/*
 * Runs one item of the ice-cream board: it reads type, level and lock layers from an id, shows
 * them, and turns touches into selecting, merging and moving. Init sets the state, and the refresh
 * methods bring pictures in line with it after each change. During a drag the node hangs under
 * UIRoot; when the drag ends it returns to its old parent, and the scene is asked to combine, move
 * or swap. If the scene does neither, the item slides back to the cell in row and col.
 */
#include "merge/icecream/icecream_item.h"

#include <charconv>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/storage/table.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/state/global.h"
#include "merge/icecream/icecream_scene.h"
#include "merge/shared/data_table_parser.h"
#include "merge/shared/merge_image_config.h"

namespace orvane {
namespace {

constexpr std::string_view kLockSprites[] = {"icecream/lock_1", "icecream/lock_2"};
constexpr double kEffectLife = 2;

struct KindLook {
  std::string_view prefix;
  std::string_view table;
  Vec2 icon;
  bool always_star;
};

// Indexed by the value of ItemType, so the entries must keep the enum's order; a new type needs an
// entry here and in KindName.
const KindLook& LookOf(IceCreamItem::ItemType type) {
  static const KindLook kLooks[] = {
      {"", "UI/icecream_merge/MergeImageConfig1", {130, 130}, false},
      {"seed", "", {125, 140}, true},
      {"box_", "UI/icecream_merge/MergeImageConfigBox", {122, 122}, true},
      {"pig_", "UI/icecream_merge/MergeImageConfigPig", {135, 135}, true},
      {"coin_", "UI/icecream_merge/MergeImageConfigCoin", {148, 148}, false},
      {"tool_", "UI/icecream_merge/MergeImageConfigTool", {135, 135}, false},
  };
  return kLooks[static_cast<int>(type)];
}

std::string_view KindName(IceCreamItem::ItemType type) {
  static constexpr std::string_view kNames[] = {"Normal", "Seed", "Box", "Pig", "Coin", "Tool"};
  return kNames[static_cast<int>(type)];
}

// A seed has one fixed picture, which makes 1 its highest level. Other types read a table, and
// null means that the catalog has no text for it.
const std::vector<std::string>* PicturesOf(IceCreamItem::ItemType type) {
  if (type == IceCreamItem::ItemType::Seed) {
    static const std::vector<std::string> kSeed{"UI/icecream_merge/seed"};
    return &kSeed;
  }
  const std::string_view table = LookOf(type).table;
  if (!Catalog::Instance().HasText(table)) return nullptr;
  return &Table<MergeImageConfig>(table).sprites;
}

}  // namespace

void IceCreamItem::OnCreated() {
  ui_.selectObj->Hide();
  ui_.starObj->Hide();
  EventManager::AddEventListener(events::kMergeSelectElement2, this, [this] { ui_.selectObj->Hide(); });
  TouchArea& touch = Touches(node());
  touch.on_down.Add(this, [this](const Pointer&) { OnPointerDown(); });
  touch.on_up.Add(this, [this](const Pointer&) { OnPointerUp(); });
  touch.on_click.Add(this, [this](const Pointer&) { OnClick(); });
  touch.on_drag_begin.Add(this, [this](const Pointer& pointer) { OnBeginDrag(pointer); });
  touch.on_drag.Add(this, [this](const Pointer& pointer) { OnDrag(pointer); });
  touch.on_drag_end.Add(this, [this](const Pointer&) { OnEndDrag(); });
}

// The scale loop runs forever, so it has to be stopped with the item.
void IceCreamItem::OnDestroyed() { m_maxSeq.Stop(); }

// An item hidden in the middle of a drag would otherwise stay under UIRoot, away from the board.
void IceCreamItem::OnHidden() {
  if (isDragging) PutBack();
}

void IceCreamItem::Init(int newRow, int newCol, std::string_view idstr) {
  SetGridPosition(newRow, newCol);
  // Everything a former id may have left is cleared before the new one is read.
  mergeId = curLevel = lockLv = 0;
  isDragging = hasOriginalHierarchy = false;
  SetSpawning(false);
  itemType = ItemType::Normal;
  if (idstr == "seed") {
    itemType = ItemType::Seed;
  } else if (idstr.starts_with("box")) {
    itemType = ItemType::Box;
  } else if (idstr.starts_with("tool")) {
    itemType = ItemType::Tool;
  } else if (idstr.starts_with("pig")) {
    itemType = ItemType::Pig;
  } else if (idstr.starts_with("coin")) {
    itemType = ItemType::Coin;
  }
  const KindLook& look = LookOf(itemType);
  if (itemType != ItemType::Normal) {
    ui_.greyBg->node().Hide();
    curLevel = itemType == ItemType::Seed ? 1 : ParseSpecialLevel(idstr, look.prefix);
  } else if (const auto number = WholeNumberIn(idstr)) {
    // The hundreds are the lock layers and the rest is the level: 205 is level 5 under two layers,
    // and 5 is level 5 without a lock.
    mergeId = *number;
    curLevel = mergeId % 100;
    lockLv = mergeId / 100;
  } else {
    // An id that cannot be read leaves a Normal item of level 0 with its picture hidden.
    LogError("Merge id error!!! {}", idstr);
    ui_.iconImage->node().Hide();
    return;
  }
  ui_.iconImage->node().SetSize(look.icon);
  RefreshIcon();
  RefreshLockState();
  if (look.always_star) {
    ui_.starObj->Show();
    MaxLevelScaleAnimation();
  }
}

// The whole rest after the prefix must be a number above 0: "box_2" gives 2, while "box_", "box_0"
// and "box_2x" are logged and count as level 1.
int IceCreamItem::ParseSpecialLevel(std::string_view idstr, std::string_view prefix) const {
  int level = 0;
  const std::string_view rest = idstr.size() > prefix.size() ? idstr.substr(prefix.size()) : std::string_view();
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), level);
  if (error == std::errc() && end == rest.data() + rest.size() && level > 0) return level;
  LogError("Ice cream item level error: {}", idstr);
  return 1;
}

// The reverse of Init: level 5 under two layers is written as "205", and a box of level 2 as
// "box_2". Init must be able to read whatever is written here.
std::string IceCreamItem::GetSaveId() const {
  switch (itemType) {
    case ItemType::Seed:
      return "seed";
    case ItemType::Normal:
      return std::to_string(curLevel + lockLv * 100);
    default:
      return fmt::format("{}{}", LookOf(itemType).prefix, curLevel);
  }
}

IceCreamBoardSaveData::ElementData IceCreamItem::SaveEntry() const {
  return {.row = row, .col = col, .id = GetSaveId(), .level = curLevel, .lockLevel = lockLv};
}

void IceCreamItem::RefreshIcon() {
  const std::vector<std::string>* pictures = PicturesOf(itemType);
  if (!pictures || pictures->empty()) {
    LogError("Ice cream item image config is missing: {}", KindName(itemType));
    // With a highest level of 0, both CanMergeWith and UpgradeLevel refuse the item.
    maxLevel = 0;
    return;
  }
  const int count = static_cast<int>(pictures->size());
  // A limit already set is kept while the pictures reach that far; otherwise the number of
  // pictures is the limit.
  if (maxLevel <= 0 || maxLevel > count) maxLevel = count;
  // The picture shown before stays when the level is out of range.
  if (curLevel < 1 || curLevel > maxLevel) {
    LogError("Ice cream item level is out of range: {}", curLevel);
    return;
  }
  ui_.iconImage->node().Show();
  ui_.iconImage->SetPicture((*pictures)[curLevel - 1]);
  if (curLevel == maxLevel) {
    ui_.starObj->Show();
    MaxLevelScaleAnimation();
  }
}

void IceCreamItem::RefreshLockState() {
  if (lockLv <= 0) return ui_.greyBg->node().Hide();
  ui_.greyBg->node().Show();
  // With more layers than there are lock pictures the cover still shows, with the picture it had.
  if (lockLv > static_cast<int>(std::size(kLockSprites))) {
    LogError("Ice cream item lock sprite is missing: {}", lockLv);
    return;
  }
  ui_.greyBg->SetPicture(kLockSprites[lockLv - 1]);
}

void IceCreamItem::MaxLevelScaleAnimation() {
  // Init and RefreshIcon can both ask for the loop, as for a seed, which is at its highest level
  // and always has the star; the second call must not start another.
  if (m_maxSeq.running()) return;
  m_maxSeq = Sequence(ui_.iconImage)
                 .Append(ScaleTo(ui_.iconImage, 1.15f, 0.8).With(Ease::kLinear))
                 .Append(ScaleTo(ui_.iconImage, 1.02f, 0.8).With(Ease::kLinear))
                 .Loop(kForever);
}

bool IceCreamItem::IsCoveredByCloud() const {
  const IceCreamScene* scene = IceCreamScene::Instance();
  return scene && scene->IsCloudCovered(row, col);
}

// The two sides are not equal: this item must be unlocked, while the other may still carry one
// lock layer. Seeds, boxes and pigs do not merge at all. Both must have the same type and level,
// and that level must be below the limit of each.
bool IceCreamItem::CanMergeWith(const IceCreamItem* other) const {
  if (!other || IsLocked() || isSpawning || other->isSpawning || IsCoveredByCloud() || other->IsCoveredByCloud() ||
      other->lockLv > 1) {
    return false;
  }
  if (IsSeedElement() || IsBoxElement() || IsPigElement() || itemType != other->itemType) return false;
  return curLevel == other->curLevel && curLevel < maxLevel && curLevel < other->maxLevel;
}

bool IceCreamItem::UpgradeLevel() {
  if (curLevel >= maxLevel || isSpawning || IsCoveredByCloud()) return false;
  ++curLevel;
  // mergeId is kept in step with level and lock: under one layer, going from level 4 to 5 turns
  // 104 into 105.
  if (IsBasicElement()) mergeId = lockLv * 100 + curLevel;
  RefreshIcon();
  return true;
}

// Takes off one layer and leaves the level alone, so 205 becomes 105 and then 5. Returns false
// when there is no layer, or while the item is spawning or under a cloud.
bool IceCreamItem::UnlockOneLayer() {
  if (lockLv <= 0 || isSpawning || IsCoveredByCloud()) return false;
  --lockLv;
  if (IsBasicElement()) mergeId = lockLv * 100 + curLevel;
  Spawn("game/effects/icecreamlock", node()).DestroyAfter(kEffectLife);
  RefreshLockState();
  return true;
}

void IceCreamItem::SetScaleAni() {
  Sequence(this).Append(ScaleTo(this, 1.35f, 0.15)).Append(ScaleTo(this, 0.95f, 0.15)).Append(ScaleTo(this, 1.f, 0.1));
}

// Moves to the cell in row and col, so those must already hold the cell where the item belongs.
void IceCreamItem::SnapToGrid() {
  if (!IceCreamScene::Instance()) return;
  MoveTo(this, IceCreamScene::GetPoint(row, col), 0.1);
}

void IceCreamItem::SetGridPosition(int newRow, int newCol) {
  row = newRow;
  col = newCol;
  node().SetName(fmt::format("ice_{}_{}", row, col));
}

void IceCreamItem::SetSpawning(bool value) {
  isSpawning = value;
  // An item in flight, or on its way off the board, takes no touch.
  node().SetTouchable(!value);
}

// Also false without a scene, which is why OnClick may use the scene without a check of its own.
bool IceCreamItem::IsFree() const {
  return !IsLocked() && !isSpawning && IceCreamScene::Instance() && !IsCoveredByCloud();
}

void IceCreamItem::OnPointerDown() {
  if (!IsFree()) return;
  // The event hides the frame of every listening item, this one included, so its own frame is
  // shown only afterwards.
  EventManager::TriggerEvent(events::kMergeSelectElement2);
  ui_.selectObj->Show();
  AudioManger::PlaySound("merge/move");
}

void IceCreamItem::OnPointerUp() {
  Node& frame = *ui_.selectObj;
  // A frame still up means that the press did not become a drag, and the picture hops. OnBeginDrag
  // hides the frame, so after a drag it is shown again here and pulses after 0.1, the time
  // SnapToGrid takes.
  if (frame.active()) {
    Sequence(frame).Append(ScaleTo(frame, 1.1f, 0.1)).Append(ScaleTo(frame, 1.f, 0.1));
    JumpTo(ui_.iconImage, ui_.iconImage->node().position(), 10, 0.2);
  } else {
    frame.Show();
    Sequence(frame).Wait(0.1).Append(ScaleTo(frame, 1.1f, 0.1)).Append(ScaleTo(frame, 1.f, 0.1));
  }
}

void IceCreamItem::OnClick() {
  if (!IsFree() || isDragging) return;
  IceCreamScene::Instance()->HandleItemDoubleClick(this);
}

void IceCreamItem::OnBeginDrag(const Pointer& pointer) {
  if (!IsFree() || !Global().UIRoot) return;
  // Parent, place among the siblings and position are noted before the node moves to UIRoot, since
  // PutBack and OnEndDrag need them to restore it.
  originalParent = node().parent();
  originalSiblingIndex = node().sibling_index();
  dragStartPosition = node().position();
  hasOriginalHierarchy = true;
  node().SetParent(*Global().UIRoot);
  node().BringToFront();
  // Keeps the item at the same distance from the pointer, so it does not jump when it was grabbed
  // off its centre.
  dragOffset = node().canvas_position() - pointer.canvas;
  isDragging = true;
  ui_.selectObj->Hide();
}

void IceCreamItem::OnDrag(const Pointer& pointer) {
  // An item that gets locked or starts spawning during the drag stops following the pointer.
  if (!isDragging || IsLocked() || isSpawning) return;
  node().SetCanvasPosition(pointer.canvas + dragOffset);
}

void IceCreamItem::PutBack() {
  isDragging = false;
  if (hasOriginalHierarchy && originalParent) {
    // The parent comes first because dragStartPosition was measured under it.
    node().SetParent(*originalParent);
    node().SetSiblingIndex(originalSiblingIndex);
  }
  hasOriginalHierarchy = false;
  node().SetPosition(dragStartPosition);
}

void IceCreamItem::OnEndDrag() {
  // Nothing is left to do when OnBeginDrag refused the drag or PutBack has already ended it.
  if (!isDragging) return;
  AudioManger::PlaySound("gem_click");
  isDragging = false;
  // The item goes back among the others before the scene handles it, so that a move to a cell's
  // point happens under the board and not under UIRoot.
  if (hasOriginalHierarchy && originalParent) {
    node().SetParent(*originalParent);
    node().SetSiblingIndex(originalSiblingIndex);
  }
  hasOriginalHierarchy = false;
  IceCreamScene* scene = IceCreamScene::Instance();
  if (!scene) {
    node().SetPosition(dragStartPosition);
    return;
  }
  if (scene->IsGuide()) scene->HideGuide2();
  // Asked again because a lock or a cloud may have come during the drag.
  if (!IsLocked() && !IsCoveredByCloud()) {
    // The cell is taken from where the item is, not from the pointer, which may hold it near an
    // edge.
    const IceCreamCell drop = IceCreamScene::GetRowCol(scene->elementRoot().FromCanvas(node().canvas_position()));
    if (IceCreamScene::IsInsideBoard(drop.row, drop.col) && !(drop.row == row && drop.col == col) &&
        !scene->IsCloudCovered(drop.row, drop.col)) {
      IceCreamItem* occupant = scene->GetItem(drop.row, drop.col);
      // A matching occupant is combined with, and if the scene refuses, no swap is tried. An empty
      // cell or an unlocked occupant that does not match leads to a move or swap; a locked one
      // that does not match leaves this item to slide back.
      if (occupant && CanMergeWith(occupant)) {
        if (scene->CombineItems(this, occupant)) return;
      } else if (!occupant || !occupant->IsLocked()) {
        if (scene->MoveOrSwapItem(this, drop.row, drop.col)) return;
      }
    }
  }
  // Reached by each drop that the scene did not take: outside the board, on its own cell, under a
  // cloud or refused.
  SnapToGrid();
}

}  // namespace orvane
