/*
 * Drives the home button of the animals event. OnCreated sets the picture, its idle motion and the
 * countdown, then picks one of three states by level: locked, unlocked with an introduction, or
 * plainly unlocked. The introduction runs as a task that a tap can cut short, and the dot follows
 * an event from the event manager.
 */
#include "home/animals/animal_btn.h"

#include "engine/animation/rig.h"
#include "events/event_week.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/events/events.h"
#include "foundation/guide/guide_ctrl.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/countdown.h"
#include "home/animals/animal_cast.h"
#include "home/animals/animal_manager.h"

namespace orvane {

void AnimalBtn::OnCreated() {
  ui_.button->OnClick(this, &AnimalBtn::OnTap);
  EventManager::AddEventListener(events::kChangeAnimalDot, this, &AnimalBtn::RefreshDot);
  const int animal = Animals().animal_type;
  ui_.icon->SetPicture(AnimalFigure(animal));
  const std::string part = ui_.icon->node().name();
  // The clip moves a part by name, so the rig sits on the icon's parent and the clip gets the
  // icon's own node name.
  ui_.icon->node().parent().GetOrAdd<Rig>().Define(std::string(AnimalClipName(animal)), AnimalIdleClip(animal, part));
  ui_.icon->node().parent().Get<Rig>().Loop(AnimalClipName(animal));

  const int level = Global().curLevel;
  // Below the opening level the lock stays up and no countdown starts.
  if (level < kAnimalsOpenLevel) return ui_.m_timeText->SetText(Key("Level 5"));
  Countdown::Start(this, ui_.m_timeText, [] { return SecondsLeftInEventWeek(Now()); });
  if (level > kAnimalsOpenLevel) RefreshDot();
  if (level == kAnimalsOpenLevel && Animals().guide_tip == 0) {
    // The lock is left showing here, since Introduce hides it itself after 1.5 + 0.4 seconds.
    introduction_ = Introduce();
  } else {
    ui_.lockObj->Hide();
  }
}

void AnimalBtn::RefreshDot() { ui_.dotObj->SetActive(HasClaimableAnimalTask(Animals())); }

Task AnimalBtn::Introduce() {
  co_await Seconds(1.5);
  gradeTip = GuideCtrl::Open("Please help rescue the poor little animal!", {0, 50});
  gradeTip->Spotlight(this, {0, 180});
  co_await Seconds(0.4);
  ui_.lockObj->Hide();
  Spawn("game/effects/lock", this).DestroyAfter(2);
}

void AnimalBtn::OnTap() {
  AudioManger::PlayButtonSound();
  if (Global().curLevel < kAnimalsOpenLevel) return Utils::ShowGuideTip(Key("Unlock at Level 5!"));

  // A player who is quicker than the tutorial must not get it over the open screen.
  introduction_.Stop();
  // Needed because stopping the introduction early would otherwise leave the lock on the button.
  ui_.lockObj->Hide();
  if (gradeTip) gradeTip->Close();
  OpenPopup("UI/animals/SaveAnimals");
}

}  // namespace orvane
