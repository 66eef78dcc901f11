/*
 * Settles the level as won or lost, and offers a revive in between. A win runs through CheckGame
 * to RecordWin, which fixes the prize, moves the player on, saves, and then hands over to
 * LevelComplete. Running out of moves goes through ShowFuhuo, which raises m_isShow so that
 * settling and instant wins stop while the offer is up. Closing the offer leads to OnShowLose,
 * which sets lost_ and shows the losing screen.
 */
#include "board/board_hooks.h"
#include "board/model/map_manager.h"
#include "engine/core/log.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/events/events.h"
#include "foundation/lives/life_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "level/algorithm_validate.h"
#include "level/statistics/level_record_manager.h"

namespace orvane {
namespace {

constexpr double kCelebrationDelay = 0.5;
constexpr double kHandOverDelay = 0.6;
constexpr double kReviveOfferDelay = 2.5;

struct WinPrize {
  int coins;
  int multiple;
};

WinPrize PrizeOf(int difficulty) {
  const RemoteConfigData& tuning = RemoteConfigData::Instance();
  if (difficulty == kSuperHardDifficulty) return {tuning.win_coin_super, 5};
  if (difficulty == kHardDifficulty) return {tuning.win_coin_hard, 3};
  return {tuning.win_coin_nomal, 1};
}

// A booster can be selected while another one is still deciding the level.
void DropSelectedBooster() { EventManager::TriggerEvent(events::kHidePanel); }

}  // namespace

bool AlgorithmValidate::CheckWin() const {
  const GameControl& level = board();
  // Slots are read in order, and a coin slot decides on the spot: with 3 moves left the level is
  // not won yet, with 0 it is, however many coins were collected. With no slots the answer is
  // true.
  for (int slot = 0; slot < level.m_targetNum; ++slot) {
    if (level.m_collectTargets[slot].type == TargetType::kCoin) return level.m_moveNum < 1;
    if (level.m_targetCounts[slot] > 0) return false;
  }
  return true;
}

bool AlgorithmValidate::InPlay() const { return !lost_ && !board().m_isWin && !board().m_isShow; }

void AlgorithmValidate::CheckGame() {
  LogInfo("CheckGame {}", board().m_moveNum);
  // A negative move count skips the recording: specials still on the board are harvested, or else
  // the level is handed over after 0.6 seconds.
  if (board().m_moveNum >= 0) {
    if (!decided()) RecordWin();
  } else if (HasSpecial()) {
    DoHarvest();
  } else {
    After(kHandOverDelay, [this] { OnSkipPanelClick(); });
  }
}

void AlgorithmValidate::RecordWin() {
  GameControl& level = board();
  const WinPrize prize = PrizeOf(MapManager::Instance().GetDifficulty());
  level.m_multiple = prize.multiple;
  level.m_coinNum = level.IsCoinLevel() ? level.m_targetCounts[0] : level.m_coinNum + prize.coins;

  // After a revive the sign flips: 10 revive moves are stored as -10, whereas 7 moves left without
  // a revive stay 7.
  level.remainMove = level.m_fuhuoStep > 0 ? -level.m_fuhuoStep : level.m_moveNum;
  Global().fuhuo_step = level.m_fuhuoStep;
  Global().left_step = level.remainMove;
  QuilloSdk::Instance().SetLevelEndEvent("level_win");

  LifeManager::Instance().AddLife(1);
  // Championship play leaves curLevel alone. Either counter changes before SaveGameData, so the
  // progress is in the wallet when it is saved, ahead of the delayed celebration.
  WalletData& wallet = Wallet();
  if (wallet.isChampion) {
    ++wallet.championLv;
    wallet.championGet = level.m_multiple;
  } else {
    ++wallet.curLevel;
  }
  SaveManager::Instance().SaveGameData();

  level.m_isComplete = true;
  Global().playNext = true;
  DropSelectedBooster();
  After(kCelebrationDelay, [this] { LevelComplete(); });
}

void AlgorithmValidate::ImmediateWin() {
  if (lost_ || board().m_isShow) return;
  board().m_isWin = true;
  CheckGame();
}

void AlgorithmValidate::ShowFuhuo() {
  if (board().m_isShow) return;
  board().m_isShow = true;
  DropSelectedBooster();
  LevelScreens::Instance().show_out_of_moves();
  After(kReviveOfferDelay, [this] {
    // The level can be lost during the 2.5 seconds, and then no offer may follow. The revive
    // counts below are read at this point, not when the timer starts.
    if (lost_) return;
    LevelScreens::Instance().show_revive({
        .on_paid = board().WhileAlive([this] { OnFuhuo(); }),
        .on_video = board().WhileAlive([this] { OnFuhuoVideo(); }),
        .on_close = board().WhileAlive([this] { OnShowLose(); }),
        .paid_revives = board().m_funhuoNum,
        .video_revives = board().m_videoNum,
    });
  });
}

void AlgorithmValidate::OnShowLose() {
  if (decided()) return;
  lost_ = true;
  DropSelectedBooster();

  const GameControl& level = board();
  if (Wallet().isChampion) {
    LevelScreens::Instance().show_champion_lose();
  } else {
    std::vector<bool> done;
    for (const int left : level.m_targetCounts) done.push_back(left <= 0);
    LevelScreens::Instance().show_lose(std::move(done));
  }
  AudioManger::PlaySound("lose");
  LevelRecordManager::Instance().GameLose(level.m_difficulty, level.texiaoCount, level.remainMove, level.maxMoveNum);
}

}  // namespace orvane
