/*
 * Runs the duel's record through its life. StartDuel stamps the time and draws when the opponent's
 * first hit falls due, and a repeating timer then lands each hit whose time has come.
 * BookLevelHits adds the player's side. Either side can end the duel through KnockOut, while
 * FinishByTime and DecideByTotals settle one that runs out of time. The totals and the outcome are
 * cleared by ResetDuel, which ClaimWin also goes through, and not by StartDuel.
 */
#include "events/boxing_duel/boxing_duel_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/table.h"
#include "events/event_week.h"
#include "foundation/events/events.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"

namespace orvane {
namespace {

constexpr int kFromLevel = 70;
constexpr int kLastDuelLevel = 10;
constexpr double kTickSeconds = 2;
constexpr std::string_view kRewardSource = "pk_reward";

struct DrawRange {
  int least;
  int most;
  int Draw() const { return Rng().Int(least, most + 1); }
};
constexpr DrawRange kSecondsToFirstHit{100, 299};
constexpr DrawRange kSecondsBetweenHits{150, 499};
constexpr DrawRange kHitSize{20, 119};

}  // namespace

const BookStep& DuelTier(int level) { return At(Table<BookConfigs>("Configs/BoxingConfigs").list, level); }

void BoxingDuelManager::InitBoxingDuel(Node& column) {
  if (Global().curLevel < kFromLevel) {
    boxingData->isAppear = boxingData->isOpen = false;
    return;
  }
  if (!IsEventWeekend(Now())) return EndWeekend();
  // Seen from Friday, Saturday and Sunday, yesterday is Thursday, Friday or Saturday, which share
  // one week whether weeks begin on Sunday or Monday. The key therefore holds for the whole
  // weekend.
  if (boxingData->boxing_start_day != WeekOfYesterday()) StartWeekend();
  AddHomeButton(column, "UI/BoxingDuel/BoxingBtn", "BoxingBtn");
}

void BoxingDuelManager::StartWeekend() {
  BoxingDuelData& duel = *boxingData;
  ClearDuel();
  duel.boxing_start_day = WeekOfYesterday();
  duel.isAppear = true;
  duel.isStart = true;
  duel.level = 0;
  duel.MaxHp = kFirstDuelHp;
  duel.curLightGet = 0;
  SaveData();
  UIPopManager::Instance().AddPopList(PopLayerName::BoxingFinish);
}

void BoxingDuelManager::EndWeekend() {
  BoxingDuelData& duel = *boxingData;
  duel.isAppear = duel.isFinish = false;
  if (!std::exchange(duel.isOpen, false)) return;
  SaveData();
  UIPopManager::Instance().RemovePopList(PopLayerName::BoxingFinish);  // There is no result left to show.
  EventManager::TriggerEvent(events::kPvpStartGame);
}

bool BoxingDuelManager::StartDuel() {
  BoxingDuelData& duel = *boxingData;
  const bool first = std::exchange(duel.isStart, false);
  if (first) SaveManager::Instance().SaveRewardData({kFirstDuelGift}, kRewardSource);
  duel.MaxHp = DuelTier(duel.level).needs;
  duel.isOpen = true;
  duel.beginTime = Now();
  duel.updateLightTime = kSecondsToFirstHit.Draw();
  // Follows the three fields above because the first tick can come at once: with updateLightTime
  // still 0 from ClearDuel, a hit would be due at second 0.
  StartTimer();
  SaveData();
  return first;
}

void BoxingDuelManager::StartTimer() {
  if (std::exchange(isTiming, true)) return;
  // The first tick is at once, so that hits which fell due while the game was closed land before anything is shown.
  OnTimer();
  Every(kTickSeconds, kTickSeconds, [this] { OnTimer(); });
}

void BoxingDuelManager::OnTimer() {
  if (!IsOpponentHitDue()) return;
  while (IsOpponentHitDue()) LandOpponentHit();
  SaveData();
  ShowPanel();
}

bool BoxingDuelManager::IsOpponentHitDue() {
  const BoxingDuelData& duel = *boxingData;
  if (!duel.running() || duel.userLightNum > duel.MaxHp) return false;
  // The cap lets a hit due at 1800 land but never one due at 1801, however late the game is
  // opened. It also ends the catch-up loop: a first hit at 100 and gaps of 150 put the twelfth at
  // 1750 and the next at 1900.
  return duel.updateLightTime <= std::min(Now().WholeSecondsSince(duel.beginTime), kDuelSeconds);
}

void BoxingDuelManager::LandOpponentHit() {
  BoxingDuelData& duel = *boxingData;
  // Counts on from the last due time and not from now, so hits caught up after a pause keep their
  // spacing.
  duel.updateLightTime += kSecondsBetweenHits.Draw();
  duel.userLightGet = kHitSize.Draw();
  duel.userLightNum += duel.userLightGet;
  LogInfo("userLightNum  !!!! {}", duel.userLightNum);
  if (duel.userLightNum > duel.MaxHp) KnockOut(DuelOutcome::kLost);
}

void BoxingDuelManager::ShowPanel() {
  if (Global().UIRoot2) Spawn("UI/BoxingDuel/BoxingDuelPanel", Global().UIRoot2);
}

int BoxingDuelManager::BookLevelHits() {
  BoxingDuelData& duel = *boxingData;
  if (!duel.isOpen) return 0;
  // Hits that count stay in curLightGet, as the start screen still has to play them out. Otherwise
  // it is zeroed, and the answer is 0.
  if (duel.curLightGet < 1 || duel.isFinish) {
    duel.curLightGet = 0;
  } else if ((duel.ownLightGet += duel.curLightGet) >= duel.MaxHp) {
    KnockOut(DuelOutcome::kWon);
    UIPopManager::Instance().AddPopList(PopLayerName::BoxingFinish);
  }
  SaveData();
  return duel.curLightGet;
}

void BoxingDuelManager::KnockOut(DuelOutcome outcome) {
  boxingData->gameStutas = outcome;
  boxingData->isFinish = true;
  // A knockout after 300 seconds leaves SecondsLeft() at 1800 - 2100 = -300.
  boxingData->beginTime = boxingData->beginTime.AddSeconds(-kDuelSeconds);
}

void BoxingDuelManager::FinishByTime() {
  if (!boxingData->isOpen) return;
  // Must run before isFinish is set, which would make running() false and drop the hits still due.
  OnTimer();
  boxingData->isFinish = true;
}

void BoxingDuelManager::DecideByTotals() {
  BoxingDuelData& duel = *boxingData;
  if (!duel.isFinish || duel.gameStutas != DuelOutcome::kUndecided) return;
  duel.gameStutas = duel.userLightNum < duel.ownLightGet ? DuelOutcome::kWon : DuelOutcome::kLost;
}

void BoxingDuelManager::ClaimWin() {
  int& level = boxingData->level;
  // Paid before the level moves on, because the level picks the prize. Level 10 is followed by 0.
  SaveManager::Instance().SaveRewardData(DuelTier(level).list, kRewardSource);
  level = level < kLastDuelLevel ? level + 1 : 0;
  ResetDuel();
}

void BoxingDuelManager::ResetDuel() {
  ClearDuel();
  boxingData->isStart = false;
  SaveData();
}

// Leaves level, MaxHp, curLightGet and isStart alone and does not save. After a loss the next duel
// is thus at the same level.
void BoxingDuelManager::ClearDuel() {
  BoxingDuelData& duel = *boxingData;
  duel.isOpen = duel.isFinish = false;
  duel.ownLightGet = duel.userLightNum = 0;
  duel.updateLightTime = 0;
  duel.gameStutas = DuelOutcome::kUndecided;
  duel.userName = kUnknownDuellist;
  duel.userAvatar = 0;
}

}  // namespace orvane
