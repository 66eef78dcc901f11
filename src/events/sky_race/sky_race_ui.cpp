/*
 * Drives the race screen and the previews of its prizes. The screen sets the streak wheel once and
 * then waits for the event with the player's place, which turns both the map and the close button
 * into a claim. `Claim` hides the screen, opens the reward popup and pays at once; the popup's
 * callback then destroys the screen and opens the map.
 */
#include "events/sky_race/sky_race_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/table.h"
#include "events/album/paster_manager.h"
#include "events/sky_race/race_buy_layer.h"
#include "events/sky_race/race_map.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

/// The week's points from which closing the screen offers the pass.
constexpr int kPassOfferPoints = 50;
// The prizes' previews.
constexpr float kBubbleDrop = 100;
constexpr float kBubbleScale = 0.9f;

constexpr std::string_view kPlaceMessages[kRacers] = {
    "Congratulations! You finished First place!",  "Congratulations! You finished Second place!",
    "Congratulations! You finished Third place! ", "Congratulations! You finished Fourth place! ",
    "Congratulations! You finished Fifth place! ",
};

}  // namespace

void SkyRaceUI::OnCreated() {
  BaseUI::OnCreated();
  // Remembered because `ClaimStage` raises the record's stage: a difference tells `Claim` that the
  // stage is paid.
  stage_ = SkyRace().stage;
  EventManager::AddEventListener(events::kSkyRaceOwnRank, this, &SkyRaceUI::OnSkyRaceOwnRank);
  ui_.m_closeBtn->OnClick(this, &SkyRaceUI::OnCloseEvent2);
  ui_.m_mapBtn->OnClick(this, &SkyRaceUI::OnMapEvent);
  ui_.m_shopBtn->OnClick(this, &SkyRaceUI::OnShopEvent);
  InitUI();
}

void SkyRaceUI::InitUI() {
  // At grade 1 the stop is 0.406 and 35.3, so 0.203 of the circle is lit and the pointer leans
  // 35.3 degrees to the left.
  const RaceWheelStop& stop = At(kRaceWheelStops, std::min(SkyRace().grade, kTopRaceGrade));
  ui_.zhuanpanImage->SetFill(stop.fill / 2);  // A radial fill counts the whole circle.
  ui_.zhizhenObj->SetRotation(stop.degrees);
}

void SkyRaceUI::OnSkyRaceOwnRank(int rank) {
  LogInfo("The player finished the race in place {}", rank + 1);
  // Tested before the place is stored, so a repeated event brings no second confetti.
  if (!ownRank) kit::Confetti(this, {0, 300});
  ownRank = rank;
  ui_.detailText->SetText(At(kPlaceMessages, rank));
  ui_.detailText->node().parent().Show();
  kit::TextOf(ui_.m_mapBtn).SetText(Key("reward_claim"));
}

void SkyRaceUI::OnMapEvent() {
  AudioManger::PlaySoundAndHit("button");
  if (ownRank) return Claim();
  OpenInstead(RaceMap::kPath);
}

void SkyRaceUI::OnCloseEvent2() {
  if (ownRank) return Claim();
  OnCloseEvent();
  // Checked before the flag is touched, so closing with fewer points does not use up the one offer
  // per run.
  if (SkyRace().total_score < kPassOfferPoints) return;
  if (!std::exchange(SkyRaceManager::Instance().popRaceShop, true)) OpenPopup(RaceBuyLayer::kPath);
}

void SkyRaceUI::OnShopEvent() {
  AudioManger::PlaySoundAndHit("button");
  OpenInstead(RaceBuyLayer::kPath);
}

void SkyRaceUI::Claim() {
  if (SkyRace().stage != stage_) return OnCloseEvent();  // It is paid already.
  // Only hidden, because the popup's callback runs while this component is alive.
  node().Hide();
  RewardCtrl::Open(RaceRankReward(*ownRank), RewardTitleType::Race, WhileAlive([this](bool) { OnClaimBack(); }));
  SkyRaceManager::Instance().ClaimStage(*ownRank);
}

void SkyRaceUI::OnClaimBack() {
  node().Destroy();
  // The map gets the stage just finished; the record already holds the next.
  OpenPopup<RaceMap>(RaceMap::kPath).MoveNextStage(stage_);
}

void SkyShowBox::OnCreated() {
  for (int i = 0; i < std::ssize(boxBtns); ++i) boxBtns[i]->OnClick(this, [this, i] { OnShowBox(i); });
}

void SkyShowBox::OnShowBox(int index) {
  // The handle is emptied first, so the next tap opens a preview again.
  if (kuangObj) return std::exchange(kuangObj, {})->Destroy();
  AudioManger::PlayButtonSound();
  const bool with_cards = PasterManager::Instance().openCardPack;
  const auto& prizes = Table<BookConfigs>(with_cards ? "Configs/SkyRaceConfigs2" : "Configs/SkyRaceConfigs");
  ShowBoxes& bubble = Utils::ShowRewardBox(At(prizes.list, index).list, this);
  kuangObj = bubble.node();
  // Under its box: the first prize's straight below it, the others' shifted towards the middle, their arrows on the
  // box.
  const Vec2 box = node().FromCanvas(At(boxBtns, index)->node().canvas_position());
  bubble.node().SetLocalPosition(box + Vec2(0, -kBubbleDrop));
  if (index == 0) return bubble.MiddleUp(kBubbleScale);
  const bool second = index == 1;
  // A second box at x = -300 gets its bubble at -240, a third at x = 300 gets it at 210. The arrow
  // is set off the other way to make up for the shift.
  bubble.node().SetLocalPosition(bubble.node().local_position() + Vec2(second ? 60 : -90, 0));
  bubble.SetPoint(second ? -75 : 100);
  bubble.RightUp(kBubbleScale);
}

}  // namespace orvane
