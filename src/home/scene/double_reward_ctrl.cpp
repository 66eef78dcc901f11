/*
 * Refreshes the badge at the start and once a second after that, closing a spent window before
 * reading the flag that shows or hides it.
 */
#include "home/scene/double_reward_ctrl.h"

#include "foundation/save/save_manager.h"
#include "foundation/util/time_format.h"

namespace orvane {

void DoubleRewardCtrl::OnStarted() {
  Tick();
  Every(1, 1, [this] { Tick(); });
}

void DoubleRewardCtrl::Tick() {
  Booster& booster = Wallet().tool_double_reward;
  const int seconds_left = booster.CloseSpentWindow();
  paiObj->SetActive(booster.isUnlimit);
  if (booster.isUnlimit) m_timeText->SetText(FormatHoursCountdown(seconds_left));
}

}  // namespace orvane
