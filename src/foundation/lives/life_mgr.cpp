/*
 * Shows the lives and their countdown, and turns elapsed time into lives. On start it sets the
 * maximum, settles the time away and then ticks once a second; a tick either counts down unlimited
 * lives or moves the refill clock. Changes made elsewhere arrive as events and redraw the count.
 * The count and the clocks stay in the shared game data, so the component itself holds only its
 * widgets.
 */
#include "foundation/lives/life_mgr.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "foundation/events/events.h"
#include "foundation/hooks/gold_pass_hook.h"
#include "foundation/lives/life_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/time_format.h"

namespace orvane {
namespace {

// What a counter that fills up on screen shows. One that starts full shows the translated key.
constexpr std::string_view kFilledMark = "Full";
constexpr std::string_view kFullKey = "full";

int MaxLives() { return LifeManager::Instance().Max_Life; }
std::int64_t SecondsSinceRefill() { return Now().seconds() - Single().lastTime.seconds(); }

}  // namespace

void LifeMgr::OnStarted() {
  // Has to come before InitLife, which measures the count against this maximum.
  if (GoldPassHook::Instance().is_owned()) LifeManager::Instance().Max_Life = LifeManager::kGoldPassMaxLives;
  InitUnlimit();
  InitLife();
  InitFreeLives();
  // Ticks at once, so that the running countdown replaces InitLife's text without a second's wait.
  Timer();
  Every(1, 1, [this] { Timer(); });
  EventManager::AddEventListener(events::kOnUpdateLife, this, &LifeMgr::OnUpdateLife);
  EventManager::AddEventListener(events::kOnUpdateFreeLivesNum, this, &LifeMgr::InitFreeLives);
}

void LifeMgr::OnUpdateLife() {
  ui_.lifeTxt->SetNumber(Wallet().energy);
  if (Wallet().energy >= MaxLives()) ui_.timeTxt->SetText(kFilledMark);
}

void LifeMgr::InitFreeLives() {
  if (!ui_.m_freeLivesNumText) return;
  const int waiting = UserManager::Instance().GetTotalHelpCount();
  ui_.m_freeLivesNumText->SetNumber(waiting);
  ui_.m_freeLivesNumText->node().parent().SetActive(waiting != 0);
}

void LifeMgr::InitUnlimit() {
  if (Single().unlimitOpen) TickUnlimited();
}

// The time away counts only when it fills the count; otherwise the first tick adds one life at most.
void LifeMgr::InitLife() {
  int& lives = Wallet().energy;
  // At 3 of 5 lives, 2400 seconds away give 3 + 2 and fill the count; 2399 give 3 + 1 and leave it
  // at 3.
  if (lives < MaxLives() && lives + SecondsSinceRefill() / COUNT_TIME >= MaxLives()) {
    lives = MaxLives();
    SaveManager::Instance().SaveGameData();
  }
  ui_.lifeTxt->SetNumber(lives);
  ui_.timeTxt->SetText(lives >= MaxLives() ? Key(kFullKey) : FormatMinutesSeconds(SecondsSinceRefill() % COUNT_TIME));
}

void LifeMgr::Timer() {
  if (Single().unlimitOpen) {
    TickUnlimited();
    return;
  }
  ShowUnlimitedBadge(false);
  if (Wallet().energy < MaxLives()) {
    TickRefill();
  } else if (Wallet().energy > MaxLives()) {
    OnUpdateLife();
  }
}

void LifeMgr::TickUnlimited() {
  const int seconds_left = LifeManager::Instance().UnlimitedSecondsLeft();
  ShowUnlimitedBadge(seconds_left > 0);
  if (seconds_left > 0) {
    ui_.timeTxt->SetText(FormatClockCountdown(seconds_left));
    return;
  }
  // Clearing the flag lets the next tick go on to the refill clock.
  LifeManager::Instance().ResetUnlimit();
  if (Wallet().energy == MaxLives()) ui_.timeTxt->SetText(Key(kFullKey));
}

// A refilled life is not worth a write of its own: the next save carries it.
void LifeMgr::TickRefill() {
  const std::int64_t seconds_left = COUNT_TIME - SecondsSinceRefill();
  if (seconds_left >= 0) {
    ui_.timeTxt->SetText(FormatMinutesSeconds(seconds_left));
  } else {
    ++Wallet().energy;
    // The clock restarts from now and not from when the life fell due, so a longer wait still
    // earns one life here.
    Single().lastTime = Now();
  }
  OnUpdateLife();
}

void LifeMgr::ShowUnlimitedBadge(bool unlimited) {
  ui_.unlimitObj->SetActive(unlimited);
  ui_.lifeTxt->node().SetActive(!unlimited);
}

}  // namespace orvane
