/*
 * Drives one piece on the merge board: an ordinary item, a seed box or a reward box, told apart by
 * the text given to Init. Touch callbacks turn presses into selection, bubbles and drags, and the
 * board behind MergeControl::Instance decides what a drop does. A locked piece collects energy
 * through AddEnergy, and UnlockSequence later plays the result and lifts the lock or opens the
 * box. Icon animations share iconLocalScale as their resting size, so SetPicture has to run before
 * them.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/events.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/bubble.h"
#include "foundation/widgets/small_widgets.h"
#include "merge/board/merge_board.h"
#include "merge/board/merge_manager.h"
#include "merge/board/merge_rewards.h"
#include "merge/board/merge_rules.h"
#include "merge/shared/data_table_parser.h"
#include "merge/shared/merge_popups.h"

namespace orvane {
namespace {

constexpr float kFlyingBoxScale = 0.72f;
constexpr float kWaitingBoxScale = 0.92f;
constexpr float kRewardBoxScale = 0.86f;
constexpr int kTopTier = 8;
/// The sixth character of a reward box's text is its tier.
constexpr size_t kTierDigit = 5;
constexpr float kHintReach = 20;
constexpr double kHintStep = 0.22;

}  // namespace

void MergeItem::OnCreated() {
  TouchArea& touches = Touches(node());
  touches.on_down.Add(this, [this](const Pointer& pointer) { OnDown(pointer); });
  touches.on_up.Add(this, [this](const Pointer& pointer) { OnUp(pointer); });
  touches.on_drag_begin.Add(this, [this](const Pointer& pointer) { OnDragBegin(pointer); });
  touches.on_drag.Add(this, [this](const Pointer& pointer) { OnDrag(pointer); });
  touches.on_drag_end.Add(this, [this](const Pointer& pointer) { OnDragEnd(pointer); });
  EventManager::AddEventListener(events::kMergeSelectElement, this, &MergeItem::OnSelectElement);
  // A touch anywhere dismisses the energy bar that ShowLockedBubble left open; isShow keeps other
  // touches from hiding a bar shown by UnlockSequence.
  OnAnyTouchBegan(this, [this] {
    if (!isShow) return;
    ui.jinduBg->Hide();
    isShow = false;
  });
}

// Remembers the scale as well as applying it, since UpdateLevel, SetTipAction and ResetTip all
// return the icon to it.
void MergeItem::SetPicture(std::string_view path, float scale) {
  ui.iconImage->SetPicture(path);
  ui.iconImage->node().SetScale(scale);
  iconLocalScale = {scale, scale};
}

void MergeItem::Init(int r, int c, std::string_view text) {
  mergeIdStr = text;
  row = r;
  col = c;
  if (text == "seed") {
    InitSeedBox(r, c);
    // Replaces the flying picture that InitSeedBox has just set with the waiting one.
    SetSeedBoxWait();
    return;
  }
  if (text.starts_with("box")) {
    InitBox(text);
    return;
  }
  // Text that is no whole number leaves the piece in its cell with a hidden icon and its kind and
  // level untouched. A valid 30004 gives kind 3, level 4 and a top level of 8.
  const auto id = WholeNumberIn(text);
  if (!id) {
    LogError("Merge id error!!! {}", text);
    ui.iconImage->node().Hide();
    return;
  }
  mergeId = *id;
  kind = MergeKindOf(mergeId);
  maxLevel = MergeTopLevel(mergeId);
  curLevel = MergeLevelOf(mergeId);
  SetPicture(MergeItemPicture(mergeId), 1);
  isMax = curLevel == maxLevel;
}

void MergeItem::InitSeedBox(int r, int c) {
  mergeIdStr = "seed";
  isSeed = true;
  mergeId = 0;
  kind = 0;
  row = r;
  col = c;
  SetPicture("Reward/box_2_small", kFlyingBoxScale);
}

void MergeItem::SetSeedBoxWait() { SetPicture("UI/merge/Bubble box", kWaitingBoxScale); }

void MergeItem::InitBox(std::string_view text) {
  mergeId = 0;
  kind = 0;
  // Text shorter than six characters counts as tier 1. Tiers start at 1, so reward lookups use
  // curLevel - 1.
  curLevel = text.size() > kTierDigit ? text[kTierDigit] - '0' : 1;
  if (curLevel == kTopTier) {
    SetPicture("UI/merge/reward2", 1);
  } else {
    SetPicture("Reward/box_7_small", kRewardBoxScale);
  }
}

void MergeItem::ShowLockedLook(bool locked) {
  // The top tier box keeps its colours even while locked.
  const bool top_box = IsRewardBox() && curLevel == kTopTier;
  ui.iconImage->SetGrey(locked && !top_box);
}

void MergeItem::SetEnergy(int cur, int max) {
  curEnergy = cur;
  maxEnergy = max;
  isLocked = true;
  ui.jinduBar->SetCount(cur, max);
  // An item that never needed energy has an empty bar, not 0 / 0.
  ui.jinduBar->SetProgress(max > 0 ? static_cast<float>(cur) / max : 0.f);
  if (!(IsRewardBox() && curLevel == kTopTier)) {
    ShowLockedLook(true);
    ui.greyBg->Show();
  }
}

void MergeItem::setIsLock(bool flag) {
  isLocked = flag;
  ShowLockedLook(flag);
  ui.greyBg->SetActive(flag);
}

// Here x is compared with row because row holds the column. The piece's own cell counts as outside
// too, so it is never a target for itself.
bool MergeItem::IsOutBroad(int x, int y) const {
  return x < 0 || x >= kMergeColumns || y < 0 || y >= kMergeRows || (x == row && y == col);
}

void MergeItem::OnSelectElement() {
  ui.jinduBg->Hide();
  ui.selectObj->Hide();
}

void MergeItem::OnDown(const Pointer&) {
  if (isSeed || isDelivering) return;
  // Must come before the frame is shown: this piece listens to the event as well and would hide
  // its own frame again.
  EventManager::TriggerEvent(events::kMergeSelectElement);
  if (isLocked) {
    ui.jinduBg->Hide();
  } else if (MergeControl::Instance) {
    ui.selectObj->Show();
    MergeControl::Instance->ShowMergeSell(row, col);
  }
  AudioManger::PlaySound("merge/move");
}

void MergeItem::OnUp(const Pointer&) {
  if (isSeed || isDelivering) return;
  if (isLocked) {
    ShowLockedBubble();
    return;
  }
  Node& frame = *ui.selectObj;
  // A frame still visible means the press never became a drag, because OnDragBegin hides it.
  if (frame.active()) {
    Sequence(this).Append(ScaleTo(frame, 1.1f, 0.1)).Append(ScaleTo(frame, 1.f, 0.1));
    JumpTo(*ui.iconImage, {0, 0}, 10, 0.2);
  } else {
    // A drag hid the frame; the item stays selected where it lands, and its frame comes back a moment later.
    frame.Show();
    Sequence(this).Wait(0.1).Append(ScaleTo(frame, 1.1f, 0.1)).Append(ScaleTo(frame, 1.f, 0.1));
  }
  if (MergeControl::Instance) MergeControl::Instance->ResetTip();
}

void MergeItem::ShowLockedBubble() {
  isShow = true;
  ui.jinduBg->Show();
  if (!IsRewardBox()) {
    const bool left = row < 4;
    auto& bubble = Spawn<ShowTextObj>("Assets/Module/pass/Prefabs/showTextObj", node());
    bubble.ShowText(Key("merge_locked_tip"));
    // Shifts the bubble against the column so it stays near the middle of the board: column 0
    // gives 160 to the right, column 3 gives 40, and column 6 gives 200 to the left.
    bubble.node().SetLocalPosition({left ? 160.f - 40 * row : 40.f - 40 * row, 200});
    bubble.SetPoint(left ? 160.f - 40 * row : 40.f * row - 40);
    if (left) {
      bubble.LeftDown();
    } else {
      bubble.RightDown(1);
    }
    return;
  }
  const auto& list = MergeBoxReward(curLevel - 1).list;
  if (curLevel == kTopTier) {
    ShowGrandPrizeBubble(node(), BubbleSide::kRight, list, 8, 2).SetCaption(Key("merge_locked_tip"));
    return;
  }
  auto& bubble = Spawn<ShowBoxes>("Assets/Module/pass/Prefabs/showBoxes", node());
  bubble.SetReward(list);
  bubble.SetCaption(Key("merge_locked_tip"));
  // The sideways shift grows with the number of rewards, so three rewards move the bubble by 204.
  // Columns left of the middle push it right, columns right of the middle push it left, and column
  // 3 leaves it centred.
  const float w = 68.f * static_cast<float>(list.size());
  bubble.SetPoint(w);
  if (row < 3) {
    bubble.node().SetLocalPosition({w, 200});
    bubble.LeftDown();
  } else if (row == 3) {
    bubble.node().SetLocalPosition({0, 200});
    bubble.MiddleDown();
  } else {
    bubble.node().SetLocalPosition({-w, 200});
    bubble.RightDown(1);
  }
}

void MergeItem::OnDragBegin(const Pointer& pointer) {
  if (!Movable() || !MergeControl::Instance) return;
  dragging = true;
  firstMove = true;
  ui.selectObj->Hide();
  if (isOkOrder) {
    ui.okBgObj->Hide();
    ui.gouObj->Hide();
  }
  // Keeps the distance between finger and piece, so the piece doesn't jump to centre itself under
  // the finger.
  offset = node().local_position() - node().parent().FromCanvas(pointer.canvas);
  node().BringToFront();
  MergeControl::Instance->StopTip();
}

void MergeItem::OnDrag(const Pointer& pointer) {
  // Drag events still arrive after OnDragBegin has refused the drag, and they must not move the
  // piece.
  if (!dragging) return;
  if (isDelivering) return;
  node().SetLocalPosition(node().parent().FromCanvas(pointer.canvas) + offset);
  // firstMove is cleared by the first move of each drag, so the guide is checked once per drag and
  // advances only from step 0.
  if (std::exchange(firstMove, false) && MergeRecord().guide_index == 0 && MergeControl::Instance) {
    MergeRecord().guide_index = 1;
    MergeControl::Instance->HideGuide2();
  }
}

void MergeItem::OnDragEnd(const Pointer&) {
  if (!std::exchange(dragging, false)) return;
  if (isOkOrder) {
    ui.okBgObj->Show();
    ui.gouObj->Show();
  }
  if (MergeControl::Instance) MergeControl::Instance->DropItem(*this, node().local_position());
}

// Raises the piece by one level in place. The id and its text change before the order check,
// because SetOrderOk sends mergeIdStr with its event. Adding 1 to the id is enough, as the level
// is its last digit: 20003 becomes 20004.
void MergeItem::UpdateLevel() {
  ++curLevel;
  ++mergeId;
  mergeIdStr = std::to_string(mergeId);
  MergeManager::Instance().UnlockItem(kind, curLevel);
  isMax = curLevel == maxLevel;
  if (!isMark) {
    Node& frame = *ui.selectObj;
    frame.Show();
    Sequence(this).Append(ScaleTo(frame, 1.1f, 0.1)).Append(ScaleTo(frame, 1.f, 0.1));
  }
  SetPicture(MergeItemPicture(mergeId), iconLocalScale.x);
  if (MergeControl::Instance) {
    SetOrderOk(MergeControl::Instance->CheckOrderBy(mergeIdStr));
    MergeControl::Instance->ui.orderMgr->UpdateOrderUi();
  }
  MergeManager::Instance().UpdateLevel(kind, curLevel);
  Node& icon = ui.iconImage->node();
  const float rest = iconLocalScale.x;
  Sequence(this)
      .Append(ScaleTo(icon, rest * 1.5f, 0.15))
      .Append(ScaleTo(icon, rest * 0.95f, 0.15))
      .Append(ScaleTo(icon, rest, 0.1));
}

void MergeItem::SetOrderOk(bool flag) {
  ui.okBgObj->SetActive(flag);
  ui.gouObj->SetActive(flag);
  isOkOrder = flag;
  if (flag) EventManager::TriggerEvent(events::kCompleteOrderList, mergeIdStr);
}

void MergeItem::PopAction() { Sequence(this).Append(ScaleTo(node(), 1.2f, 0.1)).Append(ScaleTo(node(), 1.f, 0.1)); }

// Nudges the icon twice towards the cell at column r, row c, and back. The direction is scaled to
// a length of 20 whatever the distance: an offset of 3 and 4 has length 5 and becomes 12 and 16.
// The four moves start at 0, 0.27, 0.49 and 0.76 seconds and cancel out, so the icon ends where it
// began.
void MergeItem::SetTipAction(int r, int c) {
  node().BringToFront();
  Node& icon = ui.iconImage->node();
  Vec2 way{static_cast<float>(r - row), static_cast<float>(c - col)};
  const float length = std::hypot(way.x, way.y);
  if (length > 0) way *= kHintReach / length;
  ScaleTo(icon, iconLocalScale * 1.3f, kHintStep);
  MoveBy(icon, way, kHintStep);
  MoveBy(icon, -way, kHintStep).Delay(0.27);
  MoveBy(icon, way, kHintStep).Delay(0.49);
  MoveBy(icon, -way, kHintStep).Delay(0.76);
  ScaleTo(icon, iconLocalScale, kHintStep).Delay(0.76);
}

void MergeItem::ResetTip() {
  // Tweens stop first, otherwise they would go on moving the icon after it has been put back.
  StopTweens(*ui.iconImage);
  ui.iconImage->node().SetScale(iconLocalScale);
  ui.iconImage->node().SetPosition({0, 0});
}

void MergeItem::AddEnergy(int num) {
  const int start = curEnergy;
  curEnergy += num;
  // The board's lock list is updated at once, while isLocked stays true until UnlockSequence has
  // played.
  if (curEnergy >= maxEnergy && MergeControl::Instance) MergeControl::Instance->RemoveMergeLockList(*this);
  // Energy arriving during the opening wait joins the sequence already started. With 4 of 10,
  // gains of 3 and then 2 give one roll from 4 to 9.
  if (isAction) return;
  isAction = true;
  UnlockSequence(start);
}

Task MergeItem::UnlockSequence(int start) {
  co_await Seconds(0.35);
  isAction = false;
  ui.jinduBg->Show();
  // A piece that needs no energy counts as full, which also avoids dividing by zero.
  const float fill = maxEnergy > 0 ? std::min(1.f, static_cast<float>(curEnergy) / maxEnergy) : 1.f;
  ui.jinduBar->AnimateTo(fill, 0.4);
  // The doubled braces leave a {0} for the rolling number, so a maximum of 10 gives the pattern
  // {0}/10.
  Utils::RollNumber(ui.jinduBar->label(), fmt::format("{{0}}/{}", maxEnergy), start, curEnergy);
  co_await Seconds(0.5);
  if (curEnergy >= maxEnergy) {
    Spawn("bubble", node());
    AudioManger::PlaySound("merge/unlock");
    MergeManager::Instance().UnlockItem(kind, curLevel);
    // A reward box keeps its lock until it is gone, so that no press or save sees it open.
    if (IsRewardBox()) {
      ShowLockedLook(false);
      ui.greyBg->Hide();
    } else {
      setIsLock(false);
    }
    MergeControl& board = *MergeControl::Instance;
    board.UpdateUi();
    // Kinds 1 and 2 are always open and boxes have kind 0, so none of them announces a new order
    // kind.
    if (kind >= 3 && MergeManager::Instance().OpenKind(kind)) EventManager::TriggerEvent(events::kUnlockNewOrder, kind);
    if (IsRewardBox()) {
      co_await Seconds(0.2);
      OpenMergeRewardBox(curLevel - 1);
      // The cell is emptied while row and col can still be read from this piece. The return after
      // Destroy keeps the sequence from touching the bar of a piece that is gone.
      board.SetEmpty(row, col);
      node().Destroy();
      co_return;
    }
  }
  co_await Seconds(0.2);
  ui.jinduBg->Hide();
}

}  // namespace orvane
