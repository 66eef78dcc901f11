/*
 * Shows the lost level's panel and books the loss. OnStarted prepares the inherited start panel,
 * marks the targets and calls BookLoss last. CountFailedAttempt stands apart so that other modes
 * can count a failure without the rest of the booking.
 */
#include "app/level_end/lose_layer.h"

#include "app/level_popup_features.h"
#include "board/board_hooks.h"
#include "board/model/map_data.h"
#include "foundation/adverts/level_interstitial.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"

namespace orvane {
namespace {

void BookLoss() {
  UserEventSdk::FailLevel(Global().curLevel);
  ShowInterstitialIfDue();
  if (BoardHooks::Instance().duel_running()) BoardHooks::Instance().reset_duel_hits();
  // Must come before the test below, which reads the raised count: a count of 1 becomes 2 and
  // passes, while a first failure does not.
  CountFailedAttempt();
  // From the second failure on, the next attempt gets more help.
  if (SavedProgress().levelFailCount > 1) ++Single().createSpecialRate;
  LevelPopupFeatures::Instance().end_race_streak();
  LevelPopupFeatures::Instance().drop_animals_tally();
}

}  // namespace

void CountFailedAttempt() {
  GameProgress& progress = SavedProgress();
  // The super ball is taken away only when both flags are set; otherwise its count stays as it is.
  if (progress.superball_appear && progress.superball_open) {
    progress.superball_count = 0;
    progress.superball_open = false;
  }
  ++progress.levelFailCount;
  SaveManager::Instance().SaveGameData();
}

void LoseLayer::OnStarted() {
  ui_.closeBtn->OnClick(this, &LoseLayer::OnCloseEvent2);
  InitPlayButtons(IsBoosterVideoOffered());
  ShowLevelNumber();
  TickTargets(InitTarget().size());
  InitTool();
  BookLoss();
}

void LoseLayer::TickTargets(size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // A target without an entry in the list counts as missed.
    const bool met = i < m_targetDone.size() && m_targetDone[i];
    ui_.m_targetText[i]->node().Hide();
    Node& mark = ui_.m_targetBox[i]->node().Child("mark");
    mark.Get<Image>().SetPicture(met ? "icons/check" : "icons/cross");
    mark.Show();
  }
}

}  // namespace orvane
