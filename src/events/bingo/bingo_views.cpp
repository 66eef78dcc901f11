/*
 * Runs the parts of bingo around the main screen: the countdown and home button, the popup for
 * giving up leftovers, the guide, and the check that decides whether the event shows up at home.
 * That check sets bingo_open and bingo_finish in the save; the countdown and the bingo screen read
 * bingo_finish later.
 */
#include "events/bingo/bingo_views.h"

#include "events/activity_manager.h"
#include "events/bingo/lucky_bingo.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/countdown.h"
#include "home/scene/home_features.h"

namespace orvane {

void BingoBtn::OnCreated() {
  const DateTime end = bingo::EventEnd(Now(), SavedProgress().bingo_type);
  // The end is fixed once at creation, while bingo_finish is read at each call, so setting it
  // brings the countdown to 0 at once.
  const auto seconds_left = [end] { return SavedProgress().bingo_finish ? 0 : end.WholeSecondsSince(Now()); };
  // When the event is over only the home button hides: the label-only form stays, reading Finish.
  const Handle<Node> button = m_dotObj ? Handle<Node>(node()) : nullptr;
  Countdown::Start(this, m_timeText, seconds_left, {}, FormatEventCountdown,
                   {.text = Key("event_time_up"), .hide = button});
  if (!m_dotObj) return;
  node().Get<Button>().OnClick(this, [] {
    AudioManger::PlayButtonSound();
    OpenPopup(LuckyBingo::kPath);
  });
  EventManager::AddEventListener(events::kUpdateCardNum, this, &BingoBtn::UpdateCardNum);
  UpdateCardNum();
}

void BingoBtn::UpdateCardNum() {
  const int boxes = bingo::UnclaimedBoxes();
  m_dotObj->node().SetActive(boxes > 0 || SavedProgress().bingoCardNum > 0);
  // Boxes to claim come before cards: their number is shown if there are some, and "!" when only
  // cards are left.
  m_dotObj->SetText(boxes > 0 ? std::to_string(boxes) : "!");
  kit::SetTone(m_dotObj, boxes > 0 ? kit::kGo : kit::kAlert);
}

void BingoQuit::OnStarted() {
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.stayBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.quitBtn->OnClick(this, &BingoQuit::Quit);
}

void BingoQuit::Quit() {
  AudioManger::PlaySound("button");
  // Destroys the bingo screen that waits hidden behind this popup. The handle is emptied first, so
  // that closing does not go back to a destroyed opener.
  if (preObj) std::exchange(preObj, nullptr)->Destroy();
  OnCloseEvent();
  ActivityManager::Instance().BingoClearCard();
}

void BingoGuide::OnStarted() {
  // Child 0 pops at once and child 4 after 0.8 s, so the order in which the children were added is
  // the order of reading.
  for (int i = 0; i < bg->child_count(); ++i) Utils::PopScale(bg->Child(i), i * 0.2);
}

void InitLuckyBingo(Node& left_panel) {
  constexpr int kFirstLevel = 39;
  GameProgress& progress = SavedProgress();
  progress.bingo_open = Global().curLevel >= kFirstLevel;
  if (!progress.bingo_open) return;

  const Weekday today = Now().weekday();
  // Sunday sorts below Monday, so the two tests together cover Friday to Sunday, the same span
  // that EventEnd uses.
  const bool weekend = today < Weekday::kMonday || today > Weekday::kThursday;
  const int type = weekend ? bingo::kWeekendEvent : 0;
  bool leftovers = false;
  // The saved run belongs to another period or type. It is finished only if no cards are left
  // over; otherwise it is kept so that the player can still use them up.
  if (progress.bingo_start_day != WeekOfYesterday() || progress.bingo_type != type) {
    leftovers = ActivityManager::Instance().BingoHasCard();
    if (leftovers || !weekend) UIPopManager::Instance().AddPopList(PopLayerName::Bingo);
    if (!leftovers) ActivityManager::Instance().BingoFinish();
  }
  // Leftovers mark the old run as over even on a weekday, and then the home button is not added.
  progress.bingo_finish = weekend || leftovers;
  if (!progress.bingo_finish) AddHomeButton(left_panel, "UI/LuckyBingo/BingoBtn", "BingoBtn");
}

}  // namespace orvane
