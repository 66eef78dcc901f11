/*
 * Runs the banner from its slide in to its own removal. OnCreated starts both Present and the
 * delayed slide out, so nobody has to close it. Whoever spawns it calls Init and SetDetail
 * straight afterwards, since Present reads needCount once its first waits are over.
 */
#include "home/animals/animal_top_ctrl.h"

#include <algorithm>

#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/language/language_manager.h"
#include "foundation/util/utils.h"
#include "home/animals/animal_cast.h"
#include "home/animals/animal_manager.h"

namespace orvane {
namespace {

constexpr float kShownY = -190;
constexpr double kSlideTime = 0.3;
constexpr double kStayTime = 2.5;
constexpr int kRollStart = 3;

}  // namespace

void AnimalTopCtrl::OnCreated() {
  node().SetScale(ScreenFitScale());
  Present();
  // Counted from creation, not from the end of Present, whose waits add up to about 1 second; the
  // tick stays for the rest of the 2.5.
  MoveYTo(this, kHiddenY, kSlideTime).Delay(kStayTime).Then([this] { node().Destroy(); });
}

void AnimalTopCtrl::Init(AnimalTaskType type, int curNum, int need) {
  needCount = need;
  ui_.avatorImage->SetPicture(AnimalPicture(Animals().animal_type));
  ui_.iconImage->SetPicture(AnimalTaskIcon(type));
  // A need of 30 and a gain of 5 start the bar at 25; a gain above the need starts it at 0.
  const int startCount = std::max(need - curNum, 0);
  ui_.barImage->SetCount(startCount, need);
}

void AnimalTopCtrl::SetDetail(std::string_view detail, int need) {
  ui_.detailText->SetText(FillPlaceholders(detail, {std::to_string(need)}));
}

Task AnimalTopCtrl::Present() {
  co_await MoveYTo(this, kShownY - Utils::GetSafeTop(), kSlideTime);
  co_await Seconds(0.1);
  AudioManger::PlaySound("book2");
  ui_.barImage->AnimateTo(1, 0.5);
  Utils::RollNumber(ui_.barImage->label(), "{0}/" + std::to_string(needCount), kRollStart, needCount);
  co_await Seconds(0.6);
  ui_.barImage->node().Hide();
  Utils::PopScale(ui_.gouObj);
  AudioManger::PlaySound("dream2");
  EventManager::TriggerEvent(events::kChangeAnimalDot);
}

}  // namespace orvane
