/*
 * Runs what shows the duel outside its own popup: a panel with the opponent's latest hit, a
 * countdown button, the face-off before a level and a badge on a start button. They read the
 * shared BoxingDuel() record when they need it, so none has a state of its own to keep in step. A
 * duel whose time is up is ended by the button through BoxingDuelManager, while a knockout goes
 * from the panel to the popup queue. The kPvpStartGame event makes the button and the badge look
 * at the record again.
 */
#include "events/boxing_duel/duel_views.h"

#include "events/boxing_duel/boxing_duel_manager.h"
#include "events/boxing_duel/boxing_duel_start.h"
#include "events/event_week.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "foundation/util/time_format.h"
#include "foundation/util/utils.h"

namespace orvane {
namespace {

constexpr double kSlideSeconds = 0.3;
constexpr float kPanelDrop = 355;
constexpr double kPanelSeconds = 3;

constexpr double kFaceOffSeconds = 1.5;
constexpr float kFaceOffRunUp = 600;
constexpr float kFaceOffX = 53;
constexpr float kFaceOffExitX = 353;

}  // namespace

// The own card starts at OwnHp(userLightGet), and the punch then takes it down to OwnHp(), so that
// the drop can be seen.
void BoxingDuelPanel::OnCreated() {
  const BoxingDuelData& duel = BoxingDuel();
  ui_.ownItem->InitOwn();
  ui_.userItem->InitUser();
  ui_.ownItem->SetHp(duel.OwnHp(duel.userLightGet));
  ui_.userItem->SetHp(duel.UserHp());
  node().SetScale(ScreenFitScale());

  // Taken once, so that the punch and the knockout check agree even if the duel changes while the
  // panel is down.
  const int hp = duel.OwnHp();
  // The panel comes to rest at 10 - 355 = -345, less the safe area, and the punch waits until it
  // is there.
  MoveYTo(this, kParkedY - kPanelDrop - Utils::GetSafeTop(), kSlideSeconds).Then([this, hp] { DoPkAction(hp); });
  // The three seconds run from creation and so include the slide down.
  MoveYTo(this, kParkedY, kSlideSeconds).Delay(kPanelSeconds).Then([this, hp] { Close(hp == 0); });
}

// Once the node is destroyed, the rest uses just the argument and global state, no member of the
// panel.
void BoxingDuelPanel::Close(bool knocked_out) {
  node().Destroy();
  const bool start_screen_open = BoxingDuelManager::Instance().isPvPLayer;
  if (start_screen_open) EventManager::TriggerEvent(events::kPvpUserAttact);
  if (!knocked_out || (start_screen_open && !Global().isGaming)) return;

  UIPopManager& queue = UIPopManager::Instance();
  // During a level or behind another popup the loss waits its turn in the queue.
  if (Global().isGaming || Global().UIRoot->child_count() > 0) return queue.AddPopList(PopLayerName::BoxingFinish);
  // Nothing is in the way, so the loss shows now and not after what the queue has left over from this visit.
  queue.RemovePopList(PopLayerName::BoxingFinish);
  // The entry was taken out first, so it moves to the front and does not stand in the queue twice.
  queue.AddPopListFirst(PopLayerName::BoxingFinish);
  EventManager::TriggerEvent(events::kUiPopEvent, PopUIData::Condistion::game_back);
}

void BoxingBtn::OnStarted() {
  if (BoxingDuel().isOpen) {
    BoxingDuelManager::Instance().StartTimer();
    if (BoxingDuel().SecondsLeft() <= 0) After(0.5, [this] { SetFinish(); });
  }
  // Fills the text at once; the repeating timer first fires a second later.
  OnTimer();
  Every(1, 1, [this] { OnTimer(); });
  EventManager::AddEventListener(events::kPvpStartGame, this, &BoxingBtn::OnTimer);
  if (m_dotObj) node().Get<Button>().OnClick(this, &BoxingBtn::OnShowLayer);
}

// The dot shows when no duel is open or the time is up. FinishByTime is called again on each tick
// after zero, so it has to bear repeated calls.
void BoxingBtn::OnTimer() {
  const BoxingDuelData& duel = BoxingDuel();
  const int seconds_left = duel.isOpen ? duel.SecondsLeft() : SecondsLeftInEventWeek(Now());
  const bool time_up = seconds_left <= 0;
  m_timeText->SetText(time_up ? Key("event_time_up") : Wording(FormatEventCountdown(seconds_left)));
  if (m_dotObj) m_dotObj->SetActive(!duel.isOpen || time_up);
  if (time_up) BoxingDuelManager::Instance().FinishByTime();
}

void BoxingBtn::SetFinish() {
  BoxingDuelManager::Instance().FinishByTime();
  BoxingDuelManager::Instance().SaveData();
}

void BoxingBtn::OnShowLayer() {
  AudioManger::PlayButtonSound();
  OpenPopup(BoxingDuelStart::kPath);
}

void DuelLoading::OnCreated() {
  ownItem->InitOwn();
  userItem->InitUser();
  ownItem->SetHp(BoxingDuel().OwnHp());
  userItem->SetHp(BoxingDuel().UserHp());
}

// The cards start on the far sides and cross over: the own one runs from 547 to -53, the
// opponent's from -547 to 53.
void DuelLoading::EnterPKGame(Callback then) {
  ownItem->node().SetX(kFaceOffRunUp - kFaceOffX);
  userItem->node().SetX(kFaceOffX - kFaceOffRunUp);
  MoveXTo(ownItem, -kFaceOffX, 0.5).With(Ease::kOutBack);
  MoveXTo(userItem, kFaceOffX, 0.5).With(Ease::kOutBack);
  Utils::DoFade(node(), 0, 1, kSlideSeconds);
  After(kFaceOffSeconds, [this, then = std::move(then)] { Hide(then); });
}

void DuelLoading::Hide(Callback then) {
  MoveXTo(ownItem, -kFaceOffExitX, kSlideSeconds).With(Ease::kInBack);
  MoveXTo(userItem, kFaceOffExitX, kSlideSeconds).With(Ease::kInBack);
  Utils::DoFade(node(), 1, 0, kSlideSeconds, 0.1, [this, then = std::move(then)] {
    node().Destroy();
    // The callback may be empty, as it is when the catalog opens this screen.
    if (then) then();
  });
}

void BoxingStartBtnCtrl::OnStarted() {
  Refresh();
  EventManager::AddEventListener(events::kPvpStartGame, this, &BoxingStartBtnCtrl::Refresh);
}

void BoxingStartBtnCtrl::Refresh() { pvpObj->SetActive(BoxingDuel().running()); }

}  // namespace orvane
