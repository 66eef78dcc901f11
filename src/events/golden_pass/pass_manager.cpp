/*
 * Keeps the month's pass record: it starts a season, books won crowns and pays out what was left
 * unclaimed. InitPassBtn looks at the stored month and either starts the first season, queues the
 * closing popup or just adds the home button. Crowns go into getExp and wait there for the pass
 * screen to turn them into levels. Both ways of closing a month, the popup and a late purchase, go
 * through SettleMonth.
 */
#include "events/golden_pass/pass_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "events/golden_pass/pass_season.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

// PlayAddPassCount finds the button by the name it was added under.
constexpr std::string_view kButtonName = "passBtn";
constexpr double kGapBetweenCrowns = 0.2;

bool IsPassOpen() { return Global().curLevel >= GameConfig::OpenDreamPass; }

void FlyCrown(Node& button) {
  Node& crown = Spawn(PassManager::kCrownPath, button);
  crown.SetLocalPosition({CosmeticRng().Float(-240, -150), CosmeticRng().Float(-50, 0)});
  crown.SetAlpha(0);
  AudioManger::PlaySound("dream1");
  FadeTo(crown, 1, 0.4);
  // Lands at 0.3 + 0.7 = 1 second, which is when the fade-out below begins.
  JumpTo(crown, {0, 0}, 80, 0.7, Space::kLocal).Delay(0.3).Then([&button] {
    Spawn("game_prefabs/CoinCollect2", button).SetLocalPosition({0, -50});
  });
  FadeTo(crown, 0, 0.1).Delay(1).Then([&crown] {
    AudioManger::PlaySound("dream2");
    crown.Destroy();
  });
}

}  // namespace

// A stored 4 counts as ended in May; 0 means no season has begun, so nothing can have ended.
bool PassManager::HasMonthEnded() { return data_->startMonth != 0 && data_->startMonth != Now().month(); }

void PassManager::GrantGoldPass() {
  // The old month is settled first because settling clears buyGoldPass, which would wipe the new
  // purchase. The queued popup goes too, as it would settle once more and clear the flag again.
  if (HasMonthEnded()) {
    SettleMonth();
    UIPopManager::Instance().RemovePopList(PopLayerName::DreamPassFinish);
  }
  data_->buyGoldPass = true;
  SaveData();
}

void PassManager::InitPassBtn(Node& rootObj) {
  if (!IsPassOpen()) return;
  if (data_->startMonth == 0) {
    LogInfo("dream pass first open!");
    data_->isStart = true;
    StartMonth();
    UIPopManager::Instance().AddPopListFirst(PopLayerName::DreamPassUI);
  } else if (HasMonthEnded()) {
    // The record keeps the old month until the queue gets there, which may be at a later start.
    LogInfo("dream pass finish!");
    UIPopManager::Instance().AddPopListFirst(PopLayerName::DreamPassFinish);
    // No home button until the old month is settled.
    return;
  }
  AddHomeButton(rootObj, kButtonPath, kButtonName);
}

void PassManager::StartMonth() {
  data_->startMonth = Now().month();
  // Counts the offer as already queued today.
  data_->buy_pop_day = Now().day_of_year();
  // Also saves, so fields set before this call are stored with it.
  ResetDreamData();
}

void PassManager::AddPassCount(Node& rootObj) {
  if (IsPassOpen() && data_->passLv < kPassLevels) PlayAddPassCount(rootObj);
}

Task PassManager::PlayAddPassCount(Handle<Node> rootObj) {
  // Three crowns with doubled rewards count as six.
  const int crowns = SavedProgress().get_item_count * (Global().doubleReward ? 2 : 1);
  if (crowns <= 0) co_return;
  data_->getExp += crowns;
  // Stored before the animation, so leaving the home screen midway costs no crowns.
  SaveData();

  const Handle<Node> button = rootObj->Find(kButtonName);
  co_await Seconds(0.4);
  for (int i = 0; i < crowns && button; ++i) {
    if (i > 0) co_await Seconds(kGapBetweenCrowns);
    // Tested again because the button may have gone during the wait.
    if (button) FlyCrown(*button);
  }
  // Counted from the last crown's launch.
  co_await Seconds(0.8);
  if (button) EventManager::TriggerEvent(events::kAddProgress);
}

std::vector<RewardStep> PassManager::SettleMonth() {
  // Gathered before StartMonth, which empties the claim lists and the level this is worked out
  // from.
  const std::vector<RewardStep> leftover = InitRewardData();
  if (!leftover.empty()) SaveManager::Instance().SaveRewardData(leftover, kRewardSource);
  // Switches banners ahead of StartMonth, whose save then covers it.
  data_->pass_change_index = data_->pass_change_index == 0 ? 1 : 0;
  StartMonth();
  return leftover;
}

bool PassManager::FinishPassEvent() {
  const BookStep leftover{.list = SettleMonth()};
  if (leftover.list.empty()) {
    EventManager::TriggerEvent(events::kUpdatePassDot);
    return false;
  }
  AudioManger::PlaySound("coin_appear");
  // The rewards are already stored at this point; the window just shows them, and closing it sends
  // game_back.
  RewardCtrl::Open(leftover, RewardTitleType::Pass, [this](bool) { OnClaimBack(); }).SetDetailText();
  return true;
}

void PassManager::OnClaimBack() {
  EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::game_back);
  EventManager::TriggerEvent(events::kUpdatePassDot);
}

std::vector<RewardStep> PassManager::InitRewardData() { return UnclaimedPassRewards(*data_, LoadPassSeason()); }

void PassManager::ResetDreamData() {
  data_->passLv = data_->passExp = data_->getExp = data_->tempExp = 0;
  data_->buyGoldPass = false;
  data_->passFreeClaimList.clear();
  data_->passGoldClaimList.clear();
  // The guide's mark is cleared with the season, outside the saved record.
  Preferences::SetInt(kGuidePreference, 0);
  SaveData();
}

void PassManager::SetTestDreamData() {
  data_->getExp = data_->passExp = 0;
  data_->buyGoldPass = true;
  // In any month but April this reads as an ended season. Nothing is saved here.
  data_->startMonth = 4;
  data_->passLv = kPassLevels;
}

}  // namespace orvane
