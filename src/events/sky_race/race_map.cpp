/*
 * Runs the road map: it places the car, previews boxes, and drives on to a box that has just been
 * won. OnCreated takes the stage from the race's record, and MoveNextStage replaces it with the
 * finished one, so that InitUi finds the car one stop before the box. After the claim, control
 * passes to the next start popup, or to the event that ends the week's race.
 */
#include "events/sky_race/race_map.h"

#include <algorithm>

#include "engine/animation/rig.h"
#include "engine/scene/screen.h"
#include "events/sky_race/race_entry.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_ctrl.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/util/bezier_utils.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr int kLastBox = kRaceStages - 1;
constexpr int kCarOrder = 20;
constexpr int kHouseOrder = 21;
constexpr float kTiltOnTheRight = 10;
// The previews: a box's over it, the last prize's under its button.
constexpr float kBoxBubbleRise = 300;
constexpr float kPrizeBubbleDrop = 200;

// A drive to the right, in world units from where the car stands. The road's picture follows the same curve.
constexpr Vec2 kPullOut{0.3f, 0.6f};
constexpr Vec2 kFirstControl{2, 2};
constexpr Vec2 kSecondControl{1, 2};

}  // namespace

void RaceMap::OnCreated() {
  BaseUI::OnCreated();
  // The record counts finished stages, so after the tenth it is one past the last box; 10 becomes
  // 9.
  stage = std::min(SkyRace().stage, kLastBox);
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.claimBtn->OnClick(this, &RaceMap::OnClaimEvent);
}

void RaceMap::InitUi() {
  for (int i = 0; i < kRaceStages; ++i) {
    At(ui_.boxList, i)->node().SetActive(i >= stage);
    At(ui_.boxList, i)->OnClick(this, [this, i] { ShowBox(i); });
  }
  // Nothing has been reached yet, so the car stays at the start, where the layout put it, and the
  // view goes to the bottom of the road.
  if (stage == 0) return ui_.scrollRect->SetProgress(1);

  ui_.scrollRect->SetOffset(ui_.scrollRect->OffsetOf(At(ui_.boxList, stage)));
  ui_.car->SetY(At(ui_.boxList, stage - 1)->node().position().y);
  // The car stands at box stage - 1. For an even stage that is on the same side as the start; for
  // stage 1 it is box 0, on the right, where the car turns to face left.
  if (stage % 2 == 0) return;
  ui_.car->SetX(ui_.car->position().x + kZigzag);
  ui_.car->SetRotation(kTiltOnTheRight);
  ui_.car->SetScale({-1, 1});
}

void RaceMap::ShowBox(int index) {
  Node& box = At(ui_.boxList, index)->node();
  ShowBoxes& bubble = Utils::ShowRewardBox(RaceBoxReward(index).list, box.parent());
  // The bubble hangs beside the box in the scrolling road, not in the box, so it needs the box's
  // own place added and scrolls along with it.
  bubble.node().SetLocalPosition(box.local_position() + Vec2(0, kBoxBubbleRise));
  bubble.MiddleDown();
}

Task RaceMap::MoveNextStage(int finished_stage) {
  stage = finished_stage;
  ui_.closeBtn->node().Hide();
  ui_.scrollRect->SetDraggable(false);  // The car is about to be drawn over everything, the header included.
  isPointer = false;
  // Drive measures from where the car stands, so InitUi must have placed it by the end of this
  // wait.
  co_await Seconds(0.5);

  const Handle<Node> smoke = Spawn("game_prefabs/CarSmoke", ui_.car);
  smoke->SendToBack();
  Drive();
  // The drive takes 1.4 seconds, 0.4 to pull out and 1 along the road, so the claim button appears
  // just after the car arrives.
  co_await Seconds(1.5);
  Utils::PopScale(ui_.claimBtn->node().parent());
  co_await Seconds(0.4);
  smoke->Destroy();
  ShowBox(stage);
}

void RaceMap::Drive() {
  Utils::AddCanvasLayer(ui_.car, kCarOrder);
  // The house beside the stop being left goes above the car, which so passes behind it. The start
  // has no house.
  if (stage > 0) Utils::AddCanvasLayer(At(ui_.fangziList, stage - 1), kHouseOrder);
  ui_.car->Get<Rig>().Play("left");

  const Vec2 start = ui_.car->position();
  // Even boxes lie to the right, odd ones to the left. For stage 1 the first control point (2, 2)
  // becomes (-2, 2).
  const Vec2 heading{stage % 2 == 0 ? 1 : -1, 1};
  const auto point = [&](Vec2 offset) { return start + WorldToCanvas(offset * heading); };
  const std::vector<Vec2> road = BezierUtils::Bezier3Path(point(kPullOut), point(kFirstControl), point(kSecondControl),
                                                          At(ui_.boxList, stage)->node().position());
  Sequence(this).Append(MoveTo(ui_.car, point(kPullOut), 0.4)).Append(MoveAlong(ui_.car, road, 1).With(Ease::kLinear));
}

void RaceMap::OnClaimEvent() {
  // Hidden, not destroyed: the map must live on to hear that the reward is done.
  node().Hide();
  RewardCtrl::Open(RaceBoxReward(stage), RewardTitleType::Race, WhileAlive([this](bool) { ClaimCallBack(); }));
}

void RaceMap::ClaimCallBack() {
  if (preObj) preObj->Destroy();
  node().Destroy();
  // The home button listens for this and removes itself.
  if (stage == kLastBox) return EventManager::TriggerEvent(events::kSkyRaceStageOver);
  OpenPopup(SkyRaceStart::kPath);
}

void ShowRacePrize::OnCreated() { node().Get<Button>().OnClick(this, &ShowRacePrize::ShowBox); }

void ShowRacePrize::ShowBox() {
  ShowBoxes& bubble = Utils::ShowRewardBox(RaceBoxReward(kLastBox).list, this);
  // Hung from the button itself, so the drop is added to the place that the bubble already has.
  bubble.node().SetLocalPosition(bubble.node().local_position() + Vec2(0, -kPrizeBubbleDrop));
  bubble.MiddleUp(1);
  bubble.KeepOnScreen();  // The button stands off the middle.
}

}  // namespace orvane
