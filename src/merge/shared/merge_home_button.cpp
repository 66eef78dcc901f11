/*
 * Runs the home button that merge games share: a tap opens the board, the badge follows the stock
 * event, and the caption counts down to the end of the half month.
 */
#include "merge/shared/merge_home_button.h"

#include "foundation/audio/audio_manger.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/widgets/countdown.h"

namespace orvane {

std::int64_t SecondsLeftInHalfMonth(DateTime now, int days_in_month) {
  // On the 10th this leaves 15 - 10 = 5 further days, and on the 20th of a 30-day month 10.
  const int last_day = now.day() > kLastMergeEventDay ? days_in_month : kLastMergeEventDay;
  return SecondsToDayEnd(now, last_day - now.day());
}

void MergeBtnTime::OnCreated() {
  const int endDay = DateTime::DaysInMonth(Now().year(), Now().month());
  Countdown::Start(this, node().Get<Label>(), [endDay] { return SecondsLeftInHalfMonth(Now(), endDay); });
}

void MergeHomeButton::OnCreated() {
  button_->OnClick(this, [this] {
    AudioManger::PlayButtonSound();
    OpenPopup(game_.board_path);
  });
  // Drawn once here, since the event reports only later changes.
  DrawBadge();
  EventManager::AddEventListener(game_.stock_changed, this, &MergeHomeButton::DrawBadge);
}

void MergeHomeButton::DrawBadge() {
  const int stock = game_.stock();
  boxNumText->SetNumber(stock);
  boxNumText->node().SetActive(stock != 0);
}

void BuildMergeHomeButton(Node& root, std::string_view icon, const kit::Tone& tone, MergeHomeButton::Game game) {
  const auto parts = kit::SideButton(root, icon, tone);
  // MergeBtnTime reads the Label of its own node, so it must sit on the label's node.
  parts.caption->label().node().Add<MergeBtnTime>();
  root.Add<MergeHomeButton>(std::move(game), parts.button, parts.dot);
}

}  // namespace orvane
