/*
 * Shows a racer's progress in a lane, and the place and box of one who has finished. A lane is
 * first filled with the points last shown; RaceStandings then calls MoveBallontor for the points
 * gained since, and ranks the lanes when it is done. On reaching EndCount the lane spawns a
 * RaceRankCtrl plate, which shows its place from then on. SkyBeginItem is a plainer row with a
 * score as text and no movement.
 */
#include "events/sky_race/race_user_item.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "events/sky_race/race_look.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/events/events.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr double kPauseBeforeAdvance = 0.5;
constexpr double kSecondsPerPoint = 0.1;
// Three points take 0.3 seconds; ten or more take the full second.
constexpr double kLongestClimb = 1;
constexpr float kFlyOffDistance = 700;
constexpr float kPlateEntryX = 785;
constexpr int kBoxBackgrounds = 3;
// A reward preview stands this far left of its box for each entry, and its arrow this much short of that.
constexpr float kBubbleStep = 80;
constexpr float kBubbleArrowInset = 50;
constexpr float kBubbleRise = 150;

}  // namespace

void RacerWidgets::ShowRacer(int avatar_id, const std::string& name) const {
  nameText->SetText(name);
  avatar->SetAvator(avatar_id);
}

void RacerWidgets::ShowRank(int rank) const { rankImage->SetPicture(fmt::format("race/rank_{}", rank + 1)); }

void RaceRankCtrl::OnCreated() { boxImage->node().Get<Button>().OnClick(this, &RaceRankCtrl::ShowBox); }

void RaceRankCtrl::SetImage(int index) {
  // Kept for ShowBox, which looks up the reward of this place on a tap.
  m_index = index;
  racer_.ShowRank(index);
  boxImage->SetPicture(RaceRankBoxPath(index));
  // Three backgrounds serve five places, so the third to the fifth share "race/box_bg_3".
  boxBgImage->SetPicture(fmt::format("race/box_bg_{}", std::min(index + 1, kBoxBackgrounds)));
}

void RaceRankCtrl::ShowBox() {
  // Up and to the left of the box, whose end of the screen it is, with its arrow down onto the box.
  const std::vector<RewardStep>& list = RaceRankReward(m_index).list;
  const float entries = static_cast<float>(list.size());
  ShowBoxes& bubble = Utils::ShowRewardBox(list, boxImage);
  // The lanes are drawn enlarged; the bubble and its offsets are not.
  const float inherited = glm::length(boxImage->node().to_canvas().y_axis);
  // In a lane enlarged to 1.36 this is about 0.74. With three entries the offset (-240, 150)
  // becomes about (-176, 110) in the box's units and looks its intended size. A scale of 0 would
  // divide by zero, so it falls back to 1.
  const float undo = inherited > 0 ? 1 / inherited : 1;
  const Vec2 offset(-kBubbleStep * entries, kBubbleRise);
  bubble.node().SetLocalPosition(bubble.node().local_position() + offset * undo);
  bubble.SetPoint(kBubbleStep * entries - kBubbleArrowInset);
  bubble.RightDown(undo);
}

void RaceUserItem::InitData(const SkyRaceUserInfo& info) {
  // Takes the score last shown, not the current one; the difference is what RaceStandings::Advance
  // plays out.
  Show(info.avatar, info.name, info.tempScore, info.completedTime);
}

void RaceUserItem::InitOwnData() {
  // Must be set before Show, which may spawn the plate at once and picks its kind by this.
  isOwn = true;
  const MyTeam::UserInfo& player = UserManager::Instance().GetUserInfo();
  Show(player.avatar, player.name, SkyRace().tempScore, SkyRace().completedTime);
}

void RaceUserItem::Show(int avatar, const std::string& name, int points, int64_t shown_at) {
  EndCount = SkyRace().EndCount;
  namestr = name;
  avatarIndex = avatar;
  curScore = points;
  completedTime = shown_at;
  racer_.ShowRacer(avatar, name);
  lvText->SetNumber(points);
  // Someone shown as finished earlier gets the plate in place, without the flight.
  if (points >= EndCount) return ShowFinisher(kLaneX);
  // Moves on from the present place, so a lane must be filled just once; a second call would add
  // the distance again.
  ballenObj->SetX(ballenObj->position().x + BallenMaxDistance * points / EndCount);
}

Task RaceUserItem::MoveBallontor(int startLv, int endLv, Callback action) {
  co_await Seconds(kPauseBeforeAdvance);
  // Short of the goal the balloon climbs by its share of the track: 3 points of 30 move it a
  // tenth. Reaching the goal sends it off the lane instead.
  if (endLv < EndCount) {
    const int gain = endLv - startLv;
    const double seconds = std::min(gain * kSecondsPerPoint, kLongestClimb);
    MoveBy(ballenObj, {BallenMaxDistance * gain / EndCount, 0}, seconds).With(Ease::kLinear);
    const Tween count = Animate(this, startLv, endLv, seconds, [this](float points) {
                          lvText->SetNumber(static_cast<int>(points));
                        }).With(Ease::kLinear);
    co_await count;
  } else {
    MoveBy(ballenObj, {kFlyOffDistance, 0}, 0.8).With(Ease::kLinear);
    // The plate comes in 0.1 seconds before the flight ends, and hides the balloon.
    co_await Seconds(0.7);
    ShowFinisher(kPlateEntryX);
    MoveXTo(rankObj2, kLaneX, 0.5);
  }
  // The count above cuts off fractions, so the exact number is set at the end.
  lvText->SetNumber(endLv);
  // Runs after ShowFinisher, so the ranking already finds isComplete set and a plate to put the
  // place on. It doesn't wait for the plate to slide in.
  if (action) action();
}

void RaceUserItem::ShowFinisher(float x) {
  // Spawned beside the lane, not in it, so it must copy the lane's height and scale.
  rankObj2 = Spawn<RaceRankCtrl>(isOwn ? RaceRankCtrl::kOwnPath : RaceRankCtrl::kOpponentPath, node().parent());
  rankObj2->node().SetPosition({x, node().position().y});
  rankObj2->node().SetScale(node().scale());
  rankObj2->InitUser(avatarIndex, namestr);
  racer_.rankImage->node().Hide();
  isComplete = true;
  HideBallon();
}

void RaceUserItem::SetRank(int index) {
  if (index < 0 || index >= kRacers) return;
  racer_.ShowRank(index);
  if (rankObj2) rankObj2->SetImage(index);
  // May be sent again with each new ranking after the player has finished, so listeners must cope
  // with repeats.
  if (isOwn && isComplete) EventManager::TriggerEvent(events::kSkyRaceOwnRank, index);
}

std::strong_ordering RaceUserItem::CompareTo(const RaceUserItem& other) const {
  // The operands are swapped to put the higher score first. Equal scores go by time, the earlier
  // first.
  if (curScore != other.curScore) return other.curScore <=> curScore;
  return completedTime <=> other.completedTime;
}

void SkyBeginItem::InitData(const SkyRaceUserInfo& info) {
  isOwn = false;
  EndCount = SkyRace().EndCount;
  racer_.ShowRacer(info.avatar, info.name);
  ShowPoints(info.score);
}

void SkyBeginItem::InitOwnData() {
  isOwn = true;
  EndCount = SkyRace().EndCount;
  const MyTeam::UserInfo& player = UserManager::Instance().GetUserInfo();
  racer_.ShowRacer(player.avatar, player.name);
  UpdateScore(SkyRace().score);
}

void SkyBeginItem::UpdateScore(int score) {
  // Points beyond the goal aren't shown: 12 with a goal of 10 reads "10/10". EndCount must be set
  // before this is called.
  curScore = std::min(score, EndCount);
  ShowPoints(curScore);
}

void SkyBeginItem::ShowPoints(int points) { lvText->SetText(fmt::format("{}/{}", points, EndCount)); }

}  // namespace orvane
