#include "events/golden_pass/pass_widgets.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/events/events.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/widgets/countdown.h"

namespace orvane {
namespace {

constexpr float kHiddenY = -250;
constexpr double kSlideSeconds = 0.4;

// The chests' art, as the season table has it at these levels.
constexpr int kFirstMilestone = 10;
constexpr int kFreeChest = 2;
constexpr int kFirstGoldChest = 4;
constexpr int kLaterGoldChest = 6;

}  // namespace

void PassBottomCtrl::OnCreated() { node().Get<Button>().OnClick(this, &PassBottomCtrl::OnClickEvent); }

void PassBottomCtrl::OnClickEvent() { EventManager::TriggerEvent(events::kPassScrollLevel, curLevel); }

void PassBottomCtrl::SetLevel(int level) {
  if (level == curLevel || isMoving) return;
  curLevel = level;
  if (level == kNoMilestone) {
    HideBox();
  } else {
    SetBoxes(level);
    ChangeBox();
  }
}

int PassBottomCtrl::MilestoneAt(float progress) {
  // 10 while more than 0.77 of the track lies below the view, 20 while more than 0.4, 30 while more than 0.05. Told by
  // the share scrolled, which the scroll view gives as it is: 1 - progress would miss the boundaries by a float's step.
  if (progress < 0.23f) return 10;
  if (progress < 0.6f) return 20;
  if (progress < 0.95f) return 30;
  return kNoMilestone;
}

void PassBottomCtrl::SetBoxes(int level) {
  ui_.freeBoxImage->SetPicture(SmallChestPath(kFreeChest));
  ui_.goldBoxImage->SetPicture(SmallChestPath(level == kFirstMilestone ? kFirstGoldChest : kLaterGoldChest));
}

Task PassBottomCtrl::ChangeBox() {
  isMoving = true;
  MoveYTo(this, kHiddenY, kSlideSeconds);
  co_await Seconds(0.5);
  ui_.lvText->SetNumber(curLevel);
  co_await MoveYTo(this, 0, kSlideSeconds);
  isMoving = false;
}

Task PassBottomCtrl::HideBox() {
  isMoving = true;
  co_await MoveYTo(this, kHiddenY, kSlideSeconds);
  isMoving = false;
}

void PassDay::OnStarted() {
  const int days_after_today = DateTime::DaysInMonth(Now().year(), Now().month()) - Now().day();
  const auto seconds_left = [days_after_today] { return SecondsToDayEnd(Now(), days_after_today); };
  Countdown::Start(this, node().Get<Label>(), seconds_left, [this] { node().Hide(); });
}

}  // namespace orvane
