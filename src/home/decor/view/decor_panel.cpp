/*
 * Runs the decorating view, mostly in answer to events. When a step ends, DecorEnd records it,
 * drops its button, offers the next steps and moves the bar; then shopping resumes, or a chest
 * opens first if the step earned one. The chest of the full bar leads to the AreaCompleted popup
 * instead, and closing that brings kUpdateDecorComplete back here. decorItems holds the live
 * buttons by step name, and decorMgr is the room on show, from which room() takes its number.
 */
#include "home/decor/view/decor_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/assets/ab_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/box_reward.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/decor/decor_manager.h"
#include "home/decor/view/area_completed.h"
#include "home/scene/main_control.h"

namespace orvane {
namespace {

constexpr float kTopPanelY = -57;
constexpr float kBackButtonY = 100;
constexpr double kSlideSeconds = 0.3;
constexpr float kSlideOvershoot = 0.8f;
constexpr double kPauseAfterStep = 0.3;
constexpr double kPauseBeforeFill = 0.2;
constexpr double kFillSeconds = 0.3;
constexpr double kPauseBeforeBox = 0.5;
constexpr double kRoomChangeSeconds = 1;
constexpr double kPauseAfterRoomChange = 0.1;

// Stops the bar's running tweens first, so that opening and closing in quick succession does not
// leave two slides pulling it to different heights.
Tween Slide(NodeRef bar, float y) {
  StopTweens(bar);
  return MoveYTo(bar, y, kSlideSeconds);
}

Tween SlideIn(NodeRef bar, float y) { return Slide(bar, y).With(Ease::kOutBack, kSlideOvershoot); }

}  // namespace

void DecorPanel::OnCreated() {
  // A count of 0 still loads room 1. The load happens on creation because room() reads decorMgr,
  // and ShowButton and the event handlers depend on it.
  decorMgr = DecorMgr::Load(std::max(DecorManager::Instance().started_rooms(), 1), ui_.roomRoot);
}

void DecorPanel::OnStarted() {
  EventManager::AddEventListener(events::kDecorBegin, this, [this](const DecorStep&) { DecorBegin(); });
  EventManager::AddEventListener(events::kDecorEnd, this, &DecorPanel::DecorEnd);
  EventManager::AddEventListener(events::kUnlockNextRoom, this, &DecorPanel::UnLockNextRoom);
  EventManager::AddEventListener(events::kUpdateDecorComplete, this, &DecorPanel::UpdateDecorComplete);
  EventManager::AddEventListener(events::kDecorClose, this, &DecorPanel::DecorClose);
  EventManager::AddEventListener(events::kHideBackBtn, this, &DecorPanel::OnHideBackBtn);
  ui_.backBtn->OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    DecorClose();
  });
  anotherScrollRect = SceneRoot().Child("Canvas/PageView").Get<ScrollView>();
  Global().decorProgressTran = ui_.loadBar->node();
  ui_.championBg->SetActive(Wallet().isChampion);
}

void DecorPanel::ShowButton() {
  MainControl::Instance()->HideButton();
  ShowRoom(true);
  // The delay equals the length of the room's fade, so the bars slide in once the room is fully
  // visible.
  SlideIn(ui_.topPanel, kTopPanelY).Delay(kSlideSeconds);
  SlideIn(ui_.backBtn, kBackButtonY).Delay(kSlideSeconds);
  OfferSteps();
  ShowItems();

  const DecorCounts counts = DecorManager::Instance().counts(room());
  ui_.titleText->SetText(Key(AreaTitleKey(room())));
  ui_.loadBar->SetPercent(counts.ShareOf(counts.viewDone));
  // The division is whole: with 7 steps the half chest is shown for 0 to 2 steps done and is gone
  // from the third.
  ui_.boxObj1->SetActive(counts.done < counts.total / 2);
  ui_.boxObj2->SetActive(!counts.complete());
  anotherScrollRect->SetDraggable(false);
}

void DecorPanel::HideButton() {
  Slide(ui_.topPanel, kTopPanelHiddenY).With(Ease::kInBack, kSlideOvershoot);
  Slide(ui_.backBtn, kBackButtonHiddenY);
  for (const auto& [name, item] : decorItems) item->node().Hide();
  anotherScrollRect->SetDraggable(true);
}

Handle<DecorItem> DecorPanel::GetDecorIem(const std::string& item_name) const {
  // Uses find, not operator[], because a lookup that inserted an empty handle would make the loops
  // over decorItems dereference it.
  const auto found = decorItems.find(item_name);
  return found == decorItems.end() ? Handle<DecorItem>() : found->second;
}

void DecorPanel::ShowRoom(bool shown) {
  StopTweens(ui_.roomRoot);
  FadeTo(ui_.roomRoot, shown ? 1 : 0, kSlideSeconds);
  // Touch is switched at once and does not wait for the fade, so a room that is fading out no
  // longer takes taps.
  node().SetTouchable(shown);
}

void DecorPanel::OfferSteps() {
  DecorManager& manager = DecorManager::Instance();
  RoomData& record = manager.room(room());
  for (const DecorStep& step : OfferedDecorSteps(record, DecorDataOf(room()))) {
    // A step that already has a button keeps it, so this can run after each finished step without
    // making duplicates.
    if (!GetDecorIem(step.name)) {
      auto& item = Spawn<DecorItem>(DecorItem::kPath, this);
      item.InitStep(room(), step);
      item.node().Hide();
      decorItems[step.name] = item;
    }
    // Set for old and new buttons alike, from the first child of the step's object in the loaded
    // room. The entry exists by now, so operator[] inserts nothing.
    decorItems[step.name]->node().SetWorldPosition(decorMgr->GetDecorObj(step.name)->node().Child(0).world_position());
    // Saves only if the flag was set, so offering unchanged steps writes nothing.
    if (std::exchange(record.steps[step.name].isMaking, false)) manager.SaveData();
  }
}

void DecorPanel::ShowItems() {
  for (const auto& [name, item] : decorItems) item->node().Show();
}

void DecorPanel::ResumeShopping() {
  ShowItems();
  SlideIn(ui_.backBtn, kBackButtonY);
}

void DecorPanel::OnHideBackBtn() {
  Slide(ui_.backBtn, kBackButtonHiddenY);
  // Stays up through the purchase and the reveal; DecorEnd takes it down again.
  Global().touchPanel->Show();
}

void DecorPanel::DecorBegin() {
  // All the buttons leave, not just the bought one. ResumeShopping brings back those that are
  // left.
  for (const auto& [name, item] : decorItems) item->HideItem();
}

Task DecorPanel::DecorEnd(std::string step_name) {
  // Comes first because the steps offered and the counts read below must include this one. The
  // result is empty unless the step earned a chest.
  const std::optional<AreaBox> box = DecorManager::Instance().FinishStep(room(), step_name);
  // A step without a button is accepted: the lookup gives an empty handle, and the erase below
  // does nothing.
  if (const Handle<DecorItem> item = GetDecorIem(step_name)) item->node().Destroy();
  decorItems.erase(step_name);
  EventManager::TriggerEvent(events::kUpdateDecorProgress);
  Global().touchPanel->Hide();
  co_await Seconds(kPauseAfterStep);

  OfferSteps();
  const DecorCounts counts = DecorManager::Instance().counts(room());
  // Puts the bar one step back so that the gain can be seen: with viewDone at 4 it shows the share
  // for 3, and 0.2 s later fills to the share for 4. The lambda copies the counts, so its target
  // stays fixed.
  ui_.loadBar->SetPercent(counts.ShareOf(counts.viewDone - 1));
  After(kPauseBeforeFill, [this, counts] { ui_.loadBar->FillPercent(counts.ShareOf(counts.viewDone), kFillSeconds); });
  if (!box) {
    ResumeShopping();
    co_return;
  }
  Global().touchPanel->Show();
  // The fill starts after 0.2 s and takes 0.3 s, so the chest opens just as the bar arrives.
  co_await Seconds(kPauseBeforeBox);
  Global().touchPanel->Hide();
  GetReward(*box);
}

// The chest only shows its rewards: they were granted with the step that earned it.
void DecorPanel::GetReward(AreaBox box) {
  LogInfo("Area {} opens its {} chest.", room(), box == AreaBox::kFull ? "second" : "first");
  (box == AreaBox::kFull ? ui_.boxObj2 : ui_.boxObj1)->Hide();
  BoxReward::Open(AreaBoxReward(box), WhileAlive([this, box](bool) {
                    // After the half chest there are steps left to buy. After the full one the
                    // buttons stay hidden and the celebration follows.
                    if (box == AreaBox::kHalf) return ResumeShopping();
                    OpenPopup(AreaCompleted::kPath);
                  }));
}

void DecorPanel::UpdateDecorComplete() {
  LogInfo("Area {} is complete.", room());
  HideButton();
  // HideButton has just freed the pager, but the room is still on show, so it is locked again.
  anotherScrollRect->SetDraggable(false);
  decorMgr->ShowAll(true);
}

void DecorPanel::DecorClose() {
  MainControl::Instance()->ShowButton();
  HideButton();
  ShowRoom(false);
}

Task DecorPanel::UnLockNextRoom() {
  // Kept in a local because room() gives the new number once decorMgr is replaced, while the
  // unload needs the old one.
  const int finished = room();
  // Does nothing during a running change, in the last room or while the room is unfinished, so a
  // repeated event cannot skip a room.
  if (changing_room_ || finished >= kDecorRoomCount || !DecorManager::Instance().counts(finished).complete()) co_return;
  changing_room_ = true;
  AudioManger::PlaySound("unlock-area");
  OpenPopup(kUnlockEffectPath);
  co_await Seconds(kRoomChangeSeconds);
  decorMgr->node().Destroy();
  decorMgr = DecorMgr::Load(finished + 1, ui_.roomRoot);
  // Must follow the destruction of the old room, which uses the assets of this bundle.
  ABManager::Instance().UnLoadAsset(DecorMgr::BundleOf(finished));
  changing_room_ = false;
  co_await Seconds(kPauseAfterRoomChange);
  EventManager::TriggerEvent(events::kUpdateDecorProgress);
}

void ShowDecorBoxReward::OnShowBox() {
  // The button is a toggle. kuangObj is not reset here, so the next tap opens a new bubble only
  // because the handle tests false once its node is destroyed.
  if (kuangObj) return kuangObj->Destroy();
  AudioManger::PlayButtonSound();
  auto& bubble = Spawn<ShowBoxes>(ShowBoxes::kPath, node());
  bubble.SetReward(boxList);
  // Below the marker; the full bar's marker stands at the right end, so its bubble keeps to the left.
  if (m_index == 1) {
    bubble.node().SetLocalPosition({-60, -120});
    bubble.RightUp();
  } else {
    bubble.node().SetLocalPosition({0, -120});
    bubble.MiddleUp();
  }
  kuangObj = bubble.node();
}

}  // namespace orvane
