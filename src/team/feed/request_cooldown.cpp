/*
 * Works out what is left of a cooldown from a time in the team profile, and drives the label that
 * counts it down. Each cooldown points to its own UserConfig member, so the same code serves lives
 * and cards. Init() must be called again after Start(), as a label that is not counting does not
 * notice a new request.
 */
#include "team/feed/request_cooldown.h"

#include "engine/ui/image.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/countdown.h"
#include "team/shared/team_screens.h"

namespace orvane {

int64_t RequestCooldown::SecondsLeft() const {
  // For lives, 3600 seconds after the request: 14400 - 3600 = 10800 left.
  return int64_t{seconds} - Now().WholeSecondsSince(TeamProfile().*last_request);
}

bool RequestCooldown::Exceeded() const { return Now().SecondsSince(TeamProfile().*last_request) > seconds; }

void RequestCooldown::Start() const {
  TeamProfile().*last_request = Now();
  SaveTeamProfile();
}

void CooldownLabel::Init() {
  const bool running = cooldown_.SecondsLeft() > 0;
  node().SetActive(running);
  if (!running) return;
  if (requestBtn) ShowOnButton(*requestBtn, false);
  Countdown::Start(
      this, node().Get<kit::Caption>().label(), [this] { return cooldown_.SecondsLeft(); }, [this] { Finish(); },
      FormatHoursCountdown);
}

void CooldownLabel::Finish() {
  if (!requestBtn) return;
  ShowOnButton(*requestBtn, true);
  node().Hide();
}

void LivesTimeMgr::ShowOnButton(Button& button, bool ready) {
  button.node().Child("icon").Get<Image>().SetPicture(ready ? kReadyPicture : kCountingPicture);
}

void PotionsTimeMgr::ShowOnButton(Button& button, bool ready) { kit::SetTone(button, ready ? ready_ : kit::kMuted); }

void PotionsTimeMgr::Finish() {
  node().Get<kit::Caption>().SetText(Key("event_time_up"));
  // The base hides the node only if there is a button, so the text set above stays visible without
  // one.
  CooldownLabel::Finish();
}

}  // namespace orvane
