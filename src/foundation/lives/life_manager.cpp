/*
 * Spends, adds and restores lives and keeps the window of unlimited lives, all in the shared game
 * data. Changes to the count go through SetLives, so that listeners hear of them; changes to the
 * window raise no event.
 */
#include "foundation/lives/life_manager.h"

#include <algorithm>

#include "foundation/events/events.h"
#include "foundation/save/save_manager.h"
#include "foundation/util/saturating.h"

namespace orvane {
namespace {

void SetLives(int lives) {
  Wallet().energy = lives;
  EventManager::TriggerEvent(events::kOnUpdateLife);
}

}  // namespace

void LifeManager::AddLife(int num) {
  if (Single().unlimitOpen) return;
  SetLives(std::min(SaturatingAdd(Wallet().energy, num), Max_Life));
}

bool LifeManager::UseLife(int num) {
  if (Single().unlimitOpen) return false;
  // Checked before the life is taken, since the count may not be full afterwards. From a lower
  // count the clock runs on, which keeps the time already waited.
  if (IsFullLife()) Single().lastTime = Now();
  SetLives(SaturatingAdd(Wallet().energy, -num));
  return true;
}

void LifeManager::GiveBackLife() { SetLives(SaturatingAdd(Wallet().energy, 1)); }

void LifeManager::RestoreMaxLife() {
  if (!IsFullLife()) SetLives(Max_Life);
}

void LifeManager::SetUnlimit(int seconds) {
  SingleData& single = Single();
  // During a level nothing closes a window that has run out, and new time must not be added to that one.
  if (UnlimitedSecondsLeft() <= 0) {
    single.unlimitOpen = true;
    single.unlimitTime = Now().seconds();
    single.unlimitNum = 0;
  }
  single.unlimitNum = SaturatingAdd(single.unlimitNum, seconds);
}

void LifeManager::ResetUnlimit() {
  Single().unlimitOpen = false;
  Single().unlimitNum = 0;
}

int LifeManager::UnlimitedSecondsLeft() const {
  const SingleData& single = Single();
  if (!single.unlimitOpen) return 0;
  // Opened at 1000 for 1800 seconds, the window has 1200 left at 1600.
  return SaturatingAdd(single.unlimitNum, DateTime::FromSeconds(single.unlimitTime).seconds() - Now().seconds());
}

// An open window counts as full, so RestoreMaxLife leaves the count alone then.
bool LifeManager::IsFullLife() const { return Single().unlimitOpen || Wallet().energy >= Max_Life; }

bool LifeManager::IsNoEnoughLife() const { return !Single().unlimitOpen && Wallet().energy <= 0; }

}  // namespace orvane
