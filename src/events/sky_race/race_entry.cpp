/*
 * Starts stages and leads into the race from other screens. The start popup and the panel under
 * the level popup both ask SkyRaceManager to start a stage, and remove themselves once it calls
 * back. The home button builds on the countdown and goes away with it.
 */
#include "events/sky_race/race_entry.h"

#include "events/event_week.h"
#include "events/sky_race/race_look.h"
#include "events/sky_race/sky_race_manager.h"
#include "events/sky_race/sky_race_ui.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/widgets/countdown.h"

namespace orvane {

void SkyRaceStart::OnStarted() {
  ui_.closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
  ui_.startBtn->OnClick(this, &SkyRaceStart::OnStartEvent);
  ui_.stageText->SetText(RaceStageText());
}

void SkyRaceStart::OnStartEvent() {
  // This popup may have waited behind another from which the stage was started.
  if (SkyRace().isOpen) return OnCloseEvent();
  // Scaled to nothing rather than destroyed, because the callback below needs this component
  // alive.
  node().SetScale(0);
  SkyRaceManager::Instance().StartSkyRaceActivity(WhileAlive([this] { CallBack(); }));
}

void SkyRaceStart::CallBack() {
  // Has to come before Destroy, as the UIInterface sits on the same node.
  node().Get<UIInterface>().SetIsReward(true);
  node().Destroy();
}

void RaceBeginPanel::OnStarted() {
  startBtn->OnClick(this, &RaceBeginPanel::OnStartEvent);
  stageText->SetText(RaceStageText());
}

void RaceBeginPanel::OnStartEvent() {
  // Acts on the parent, so the panel must be a direct child of the popup that is to vanish.
  node().parent().SetScale(0);
  SkyRaceManager::Instance().StartSkyRaceActivity(WhileAlive([this] { node().parent().Destroy(); }));
}

void RaceTime::OnCreated() {
  const auto finish = [this] {
    // On a plain countdown this hides the caption, on RaceBtn the whole button.
    node().Hide();
    m_timeText->SetText(Key("event_time_up"));
  };
  const auto seconds_left = [] { return SecondsLeftInEventWeek(Now()); };
  Countdown::Start(this, m_timeText, seconds_left, finish);
}

void RaceBtn::OnCreated() {
  RaceTime::OnCreated();
  node().Get<Button>().OnClick(this, &RaceBtn::OnShowLayer);
  // RaceMap sends this once the last box of the week has been claimed.
  EventManager::AddEventListener(events::kSkyRaceStageOver, this, [this] { node().Destroy(); });
}

void RaceBtn::OnShowLayer() {
  AudioManger::PlayButtonSound();
  OpenPopup(SkyRace().isOpen ? SkyRaceUI::kPath : SkyRaceStart::kPath);
}

}  // namespace orvane
