/*
 * Changes the main save in memory, grants rewards and decides when the file is written.
 * SaveRewardData passes each entry to Grant, which picks the coin, life or booster path, and then
 * asks for one delayed write. The other grant methods leave saving to the caller.
 */
#include "foundation/save/save_manager.h"

#include "engine/storage/storage.h"
#include "foundation/analytics/quillo_sdk.h"
#include "foundation/events/events.h"
#include "foundation/hooks/coin_hook.h"
#include "foundation/lives/life_manager.h"
#include "foundation/util/saturating.h"

namespace orvane {
namespace {

constexpr double kWriteDelaySeconds = 0.1;

}  // namespace

SaveManager::SaveManager() : file_("GameConfig.save") {}

SaveData& SaveManager::GetSaveData() { return *file_; }
void SaveManager::LoadGameData() { file_.Load(); }
void SaveManager::InitFirstGameData() { file_.Reset(); }

void SaveManager::SaveGameData() {
  file_.SaveWithNext();
  // A pending timer is not restarted, so steady changes cannot put off the write: calls at 0 and
  // 0.05 seconds share the one at 0.1.
  if (!write_delay_.pending()) write_delay_ = After(kWriteDelaySeconds, [this] { file_.Save(); });
}

void SaveManager::SaveDataFile() {
  // The write below covers whatever the timer was waiting to save.
  write_delay_.Cancel();
  file_.Save();
  Storage::Instance().Flush();
}

void SaveManager::AddCoin(int num, std::optional<std::string_view> reason) {
  if (num == 0) return;
  int& coin = GetWalletData().coin;
  coin = SaturatingAdd(coin, num);
  if (num > 0) CoinHook::Instance().on_gained(num);
  QuilloSdk::Instance().SetCurrencyEvent(num > 0 ? "Get" : "Use", reason, num);
}

void SaveManager::AddTool(RewardType type, int num) {
  // Without this check, GetTool's default would credit a foreign type to tool_bring_1.
  if (!IsBoosterReward(type)) return;
  Booster& booster = GetTool(type);
  booster.num = SaturatingAdd(booster.num, num);
}

void SaveManager::UseTool(RewardType type, int num) {
  if (!GetTool(type).isUnlimit) AddTool(type, -num);
}

Booster& SaveManager::GetTool(RewardType type) {
  WalletData& wallet = GetWalletData();
  switch (type) {
    case RewardType::TNT:
      return wallet.tool_bring_2;
    case RewardType::Lightball:
      return wallet.tool_bring_3;
    case RewardType::Hammer:
      return wallet.tool_game_1;
    case RewardType::Glove:
      return wallet.tool_game_2;
    case RewardType::Cannon:
      return wallet.tool_game_3;
    case RewardType::Dice:
      return wallet.tool_game_4;
    case RewardType::limitDbReward:
      return wallet.tool_double_reward;
    default:
      return wallet.tool_bring_1;
  }
}

void SaveManager::SetToolUnlimit(RewardType type, int seconds) {
  Booster& booster = GetTool(type);
  if (booster.UnlimitedSecondsLeft() > 0) {
    // The start stays put and only the length grows: with 500 of 600 seconds gone, adding 900
    // makes 1500, which leaves 1000.
    booster.continueCount = SaturatingAdd(booster.continueCount, seconds);
    return;
  }
  booster.isUnlimit = true;
  // A spent window needs a new start, or the time since the old one would eat into the new length.
  booster.unlimitTime = Now();
  booster.continueCount = seconds;
}

void SaveManager::SaveRewardData(const std::vector<RewardStep>& list, std::string_view reason) {
  // A copy, since a listener to the coin event may rebuild the screen that holds the list.
  for (const RewardStep& reward : std::vector(list)) Grant(reward, reason);
  SaveGameData();
}

void SaveManager::Grant(const RewardStep& reward, std::string_view reason) {
  if (reward.type == RewardType::Coin) {
    AddCoin(reward.num, reason);
    // Comes after AddCoin, so listeners see the new balance, though later entries of the list are
    // not granted yet.
    EventManager::TriggerEvent(events::kChangeCoin);
  } else if (reward.type == RewardType::limitLife) {
    LifeManager::Instance().SetUnlimit(reward.UnlimitedSeconds());
  } else if (reward.num > 0) {
    AddTool(reward.type, reward.num);
  } else if (IsBoosterReward(reward.type) || reward.type == RewardType::limitDbReward) {
    SetToolUnlimit(reward.type, reward.UnlimitedSeconds());
  }
}

}  // namespace orvane
