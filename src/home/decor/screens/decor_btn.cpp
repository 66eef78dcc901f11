#include "home/decor/screens/decor_btn.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/decor/decor_manager.h"
#include "home/decor/screens/decor_popups.h"
#include "home/decor/view/decor_panel.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

/// In seconds: the home screen has faded in, and the player can see the number change.
constexpr double kRoundPointsDelay = 1.2;

}  // namespace

// Not when started: by then the view's room may have made its first report.
void DecorBtn::OnCreated() {
  ui_.unlockBtn->OnClick(this, &DecorBtn::ShowDecorLayer);
  ui_.rankBtn->OnClick(this, &DecorBtn::ShowRankLayer);
  ui_.decorBtn->OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    view_->ShowButton();
  });
  EventManager::AddEventListener(events::kUpdateDecorProgress, this, &DecorBtn::Refresh);
}

void DecorBtn::Refresh() {
  DecorManager& manager = DecorManager::Instance();
  roomCount = manager.started_rooms();
  const DecorCounts counts = manager.counts(roomCount);
  isCompleted = counts.complete();
  ui_.titleText->SetText(Key(AreaTitleKey(roomCount)));
  ui_.dotObj->SetActive(CanDecorate(manager.room(roomCount), DecorDataOf(roomCount), Wallet().potion));
  ui_.numText->SetText(fmt::format("{}/{}", counts.settled, counts.total));
  ui_.loadBar->SetPercent(counts.ShareOf(counts.settled));
  ui_.unlockBtn->node().SetActive(isCompleted);
  ui_.decorBtn->node().SetActive(!isCompleted);
  if (roomCount == MaxRoomCount) kit::TextOf(ui_.unlockBtn).SetText(Key("decor_coming_soon"));
  if (Wallet().isChampion) ShowChampion();
}

void DecorBtn::ShowChampion() {
  ui_.decorBtn->node().Hide();
  ui_.unlockBtn->node().Hide();
  ui_.rankBtn->node().Show();
  // A round just won shows first as the score before it, which then counts up once the home screen is in view.
  const int just_won = std::exchange(Global().championtGet, 0);
  curChampNum = Wallet().championCount - just_won;
  ui_.championText->SetNumber(curChampNum);
  if (just_won > 0) After(kRoundPointsDelay, [this] { AddChampionText(Wallet().championCount - curChampNum); });
}

void DecorBtn::AddChampionText(int num) {
  curChampNum += num;
  ui_.championText->SetNumber(curChampNum);
}

void DecorBtn::ShowDecorLayer() {
  AudioManger::PlayButtonSound();
  if (isCompleted) OpenPopup(GetIsFinish() ? "UI/layer/ComingSoon" : DecorFinish::kPath);
}

void DecorBtn::ShowRankLayer() {
  AudioManger::PlayButtonSound();
  EventManager::TriggerEvent(events::kRefreshBtn, static_cast<int>(HomePage::kLeaderboard));
}

}  // namespace orvane
