#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/storage/save_file.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/save/save_data.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Owns the main save and grants coins and boosters. Callers change the records in place and then call SaveGameData;
/// of the grants, only SaveRewardData does that for them.
class SaveManager : public BaseSingelton<SaveManager> {
 public:
  SaveManager();

  SaveData& GetSaveData();
  WalletData& GetWalletData() { return GetSaveData().walletData; }
  SingleData& GetSingleData() { return GetSaveData().singleData; }
  GameProgress& GetGameProgress() { return GetSaveData().gameProgress; }
  SaveFileBase& file() { return file_; }
  /// See SaveFile::StoreAs.
  void StoreAs(std::function<void(SaveData&)> stored) { file_.StoreAs(std::move(stored)); }

  /// Replaces the records in memory by the file's, or by a new player's.
  void LoadGameData();
  void InitFirstGameData();

  /// Writes within a tenth of a second, once for a burst of changes; sooner when another file is written.
  void SaveGameData();
  /// Writes now.
  void SaveDataFile();

  /// A negative count spends, and nothing stops it at zero. `reason` names the feature for the analytics.
  void AddCoin(int num, std::optional<std::string_view> reason);

  /// A type that is not one of the seven boosters changes nothing.
  void AddTool(RewardType type, int num);
  /// Free while the booster is flagged unlimited, whatever time is left.
  void UseTool(RewardType type, int num);
  /// The rocket's record for a type that has none.
  Booster& GetTool(RewardType type);
  /// Lengthens a running window of unlimited use, or starts one now.
  void SetToolUnlimit(RewardType type, int seconds);

  /// Grants every entry and saves. Card packs are left to the popup that opens them.
  void SaveRewardData(const std::vector<RewardStep>& list, std::string_view reason);

 private:
  void Grant(const RewardStep& reward, std::string_view reason);

  SaveFile<SaveData> file_;
  TimerId write_delay_;
};

/// The three records of the main save, for short.
inline WalletData& Wallet() { return SaveManager::Instance().GetWalletData(); }
inline SingleData& Single() { return SaveManager::Instance().GetSingleData(); }
inline GameProgress& SavedProgress() { return SaveManager::Instance().GetGameProgress(); }

}  // namespace orvane
