// The start popup's row of boosters.

#include "app/boosters/booster_layer.h"
#include "app/level_start/booster_slot.h"
#include "app/level_start/start_layer.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

// From this level on the popup marks boosters as unlocked. On exactly this level the first
// boosters are also given away, unless the key below is already stored.
constexpr int kUnlockLevel = 7;
constexpr std::string_view kFirstBoostersGiven = "guide_lv_7";
constexpr float kGuideScale = 1.45f;
constexpr Vec2 kGuideTextPlace{0, 200};

}  // namespace

// Answers a reference, so a flag set through it, such as isUnLock or isUnlimit, changes the
// booster that SaveManager holds and not a copy.
Booster& StartLayer::booster(int slot) { return SaveManager::Instance().GetTool(BoosterTypeAt(slot)); }

void StartLayer::InitTool() {
  EventManager::AddEventListener(events::kBuyToolAction, this, &StartLayer::BuyToolAction);
  EventManager::AddEventListener(events::kChangeCoin, this, &StartLayer::OnChangeCoin);
  // Must come before the closing OnChangeCoin, which draws the slots, so that they open on the
  // counts with the gift in them.
  if (Global().curLevel == kUnlockLevel && !Preferences::HasKey(kFirstBoostersGiven)) GiveFirstBoosters();

  for (int slot = 0; slot < kPreLevelBoosters; ++slot) {
    Global().bringBoosts[slot] = false;
    if (Global().curLevel >= kUnlockLevel) booster(slot).isUnLock = true;
    ui_.toolBgs[slot]->button().OnClick(this, [this, slot] { OnToolClick(slot); });
  }
  OnChangeCoin();
}

void StartLayer::GiveFirstBoosters() {
  Preferences::SetInt(kFirstBoostersGiven, 1);
  for (int slot = 0; slot < kPreLevelBoosters; ++slot) {
    SaveManager::Instance().AddTool(BoosterTypeAt(slot), kBoostersPerPack);
  }
  SaveManager::Instance().SaveGameData();
  // isPointer is held false for the 0.3 seconds until the guide appears, then gets back the value
  // it had before.
  After(0.3, [this, closed_by_tap = std::exchange(isPointer, false)] {
    GuideTip();
    isPointer = closed_by_tap;
  });
}

void StartLayer::GuideTip() {
  gradeTip = Spawn<GuideCtrl>(GuideCtrl::kPath, bg);
  gradeTip->node().SetScale(kGuideScale);
  gradeTip->SetTxt("guide_powerup3");
  gradeTip->Show(true, kGuideTextPlace);
  gradeTip->Lift(ui_.toolBgs.front()->node().parent());
}

void StartLayer::HideActin() {
  if (gradeTip) gradeTip->Close();
}

void StartLayer::OnToolClick(int slot) {
  if (isPlaying) return;
  HideActin();
  LogInfo("OnToolClick {}", slot);
  // An unlimited booster cannot be deselected. OnChangeCoin also sends each unlimited slot through
  // here, and without this return its second call would toggle the slot off again.
  if (booster(slot).isUnlimit && isUse[slot]) return;

  AudioManger::PlayButtonSound();
  if (booster(slot).isUnlimit || booster(slot).num > 0) return Select(slot, !isUse[slot]);
  auto& purchase = OpenInstead<BoosterLayer>(BoosterLayer::kPath);
  purchase.InitTool(slot);
  purchase.ShowCoin();
}

// The one place that writes a choice after set-up. It keeps isUse, the global bringBoosts and the
// slot's picture in step, so change a selection through here and not in one of them alone.
void StartLayer::Select(int slot, bool selected) {
  At(isUse, slot) = selected;
  Global().bringBoosts[slot] = selected;
  ui_.toolBgs[slot]->Show(booster(slot), selected, At(unlimitSeconds, slot));
}

void StartLayer::BuyToolAction(int slot) {
  LogInfo("index {}", slot);
  Select(slot, true);
  AudioManger::PlaySound("props_select");
}

// A pack bought while the popup is open may have brought unlimited boosters.
void StartLayer::OnChangeCoin() {
  bool unlimited = false;
  for (int slot = 0; slot < kPreLevelBoosters; ++slot) {
    Booster& held = booster(slot);
    // Read before RefreshSlot, which passes the seconds on to the slot's badge. A locked slot
    // keeps the number it had.
    if (held.isUnLock) At(unlimitSeconds, slot) = held.CloseSpentWindow();
    RefreshSlot(slot);
    if (!held.isUnLock || !held.isUnlimit) continue;
    // Selects the slot by the same route as a tap, so the guide closes and the button sound plays
    // too. Once the level is loading this does nothing.
    OnToolClick(slot);
    unlimited = true;
  }
  // startUnlimit is set only if some slot is unlimited, and only the call that sets it starts the
  // timer. A second timer would take two seconds off per tick. Slots that become unlimited later
  // are picked up by the running one.
  if (!unlimited || std::exchange(startUnlimit, true)) return;
  // The countdown's first second goes at once, so the badge opens on the time that is left after it.
  OnTimer();
  Every(1, 1, [this] { OnTimer(); });
}

void StartLayer::OnTimer() {
  for (int slot = 0; slot < kPreLevelBoosters; ++slot) {
    Booster& held = booster(slot);
    if (!held.isUnLock || !held.isUnlimit) continue;
    // The flag is cleared before the refresh, so the slot is judged by what is left. From 2
    // seconds, one tick shows 1; the next reaches 0, ends the unlimited use, and the slot stays
    // selected only if num is above 0.
    if (--At(unlimitSeconds, slot) <= 0) held.isUnlimit = false;
    RefreshSlot(slot);
  }
}

// Redraws a slot and can only drop a selection, never make one: a selected slot with num 0 and no
// unlimited use becomes unselected, while an unselected one stays so.
void StartLayer::RefreshSlot(int slot) {
  const Booster& held = booster(slot);
  Select(slot, isUse[slot] && (held.isUnlimit || held.num > 0));
}

}  // namespace orvane
