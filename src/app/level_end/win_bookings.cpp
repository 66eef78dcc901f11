/*
 * Books what a won level earns and gathers the figures for showing it. Most functions change the
 * saved or global state directly, and the event rewards come back as a map with entries for the
 * features that apply. The difficulty is looked up from Global().curLevel, so whatever depends on
 * it must run before that level moves on.
 */
#include "app/level_end/win_bookings.h"

#include "app/level_popup_features.h"
#include "board/model/map_manager.h"
#include "engine/core/log.h"
#include "foundation/analytics/user_event_sdk.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/config/remote_config_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "foundation/team/team_manager.h"
#include "offers/packs/pack_manager.h"
#include "offers/piggy_bank/piggy_rules.h"

namespace orvane {
namespace {

int WonDifficulty() { return MapManager::Instance().GetDifficulty(Global().curLevel); }

bool WasSuperHard() {
  constexpr int kSuperHardDigit = 9;
  // Champion levels count from 1, so level 10 gives 9 and is super hard, as are 20 and 30.
  if (Wallet().isChampion) return (Wallet().championLv - 1) % 10 == kSuperHardDigit;
  return WonDifficulty() == kSuperHardDifficulty;
}

/// Merge boxes, and bottles of milk.
int ItemsForWin() {
  switch (WonDifficulty()) {
    case kSuperHardDifficulty:
      return 5;
    case kHardDifficulty:
      return 3;
    default:
      return 1;
  }
}

}  // namespace

void CreditChampionRound() {
  WalletData& wallet = Wallet();
  // Taking the sum leaves 0 behind, so a second call adds nothing to the total. A pending 30 is
  // credited as 60 when the reward is doubled.
  Global().championtGet = std::exchange(wallet.championGet, 0) * (Global().doubleReward ? 2 : 1);
  wallet.championCount += Global().championtGet;
  TeamManager::Instance().UpdateChampion(wallet.championCount);
  SaveManager::Instance().SaveGameData();
}

void PostWonLevel(bool withheld) {
  if (Global().curLevel > GameConfig::MaxLevel) return;
  LogInfo("UpdateLevel {}", Global().curLevel);
  // Withholding skips just the team's update; the level is still logged.
  if (!withheld) TeamManager::Instance().UpdateLevel(Global().curLevel);
}

void BookWin() {
  SavedProgress().levelFailCount = 0;
  if (Single().newday_lv > 0) --Single().newday_lv;
  // Champion rounds earn no potions and leave potionNum as it was.
  if (!Wallet().isChampion) {
    Wallet().potion += kPotionsPerWin;
    Global().potionNum = kPotionsPerWin;
  }
  SaveManager::Instance().SaveGameData();

  UserEventSdk::FinishLevel(Global().curLevel);
  LevelPopupFeatures::Instance().count_task_win();
  LevelPopupFeatures::Instance().count_animals_win(WasSuperHard());
  ++Global().winCount;
}

int ScoreRaceWin() {
  // A normal level passes 1 on to the race, any other difficulty 5.
  return LevelPopupFeatures::Instance().score_race_win(WonDifficulty() == kNormalDifficulty ? 1 : 5);
}

std::map<WinReward, int> CreditEventRewards() {
  const auto& features = LevelPopupFeatures::Instance();
  const GlobalState& global = Global();
  std::map<WinReward, int> figures;

  // The assignment creates the entry and passes its value on. It sits behind the check because
  // operator[] would otherwise add a 0 for a closed feature.
  if (features.merge_open()) features.add_merge_boxes(figures[WinReward::kMergeBoxes] = ItemsForWin());
  const int piggy_before = Packs().piggy_coin;
  FillPiggyBank();
  // The figure appears only if filling raised the stored coins, so a bank that takes no more is
  // left out of the map.
  if (Packs().piggy_coin > piggy_before) figures[WinReward::kPiggyCoins] = Packs().piggy_get;
  if (features.race_running()) figures[WinReward::kRacePoints] = ScoreRaceWin();
  if (Packs().icecream_open) {
    // The figure is stored first and then added to the milk: a hard win records 3 and raises the
    // count by 3.
    Packs().icecream_milk_count += figures[WinReward::kMilk] = ItemsForWin();
    PackManager::Instance().SaveData();
  }

  // These are only shown here; the home screen credits them.
  if (global.curLevel >= GameConfig::OpenBooksLevel && global.isOpenBooks && global.bookScore > 0) {
    figures[WinReward::kBooks] = global.bookScore;
  }
  if (features.task_counts_on_board() && global.taskNum > 0) figures[WinReward::kTaskTally] = global.taskNum;
  if (global.curLevel >= GameConfig::OpenDreamPass && features.pass_has_levels_left()) {
    // This entry can be 0, unlike the books and the tally above, which must be positive to be
    // listed.
    figures[WinReward::kPassSteps] = SavedProgress().get_item_count;
  }
  return figures;
}

void DoubleWinCoins() {
  UserEventSdk::Event("video_winDoubleCoin", "level", Global().curLevel);
  ++Single().video_win_accumulate_num;
  // Has to come before the doubling. With 50 coins, 50 more are paid and the figure becomes 100;
  // the other way round, 100 would be paid.
  SaveManager::Instance().AddCoin(Global().coinNum, "double_video");
  Global().coinNum *= 2;
  SaveManager::Instance().SaveGameData();
  AudioManger::PlaySound("coin_counter");
}

bool IsDoubleCoinsOffered() {
  const auto& config = RemoteConfigData::Instance();
  LogInfo("win videos today {}, limit {}", Single().video_win_accumulate_num, config.win_video_day_limit_num);
  // The level must be above the configured one, so a player exactly at it gets no offer.
  return config.IsOpenRewardAds() && Global().curLevel > config.ad_video_double_lv && config.IsDoubleRewardAds();
}

}  // namespace orvane
