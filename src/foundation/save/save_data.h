#pragma once

#include "foundation/save/game_progress.h"
#include "foundation/save/single_data.h"
#include "foundation/save/wallet_data.h"

namespace orvane {

/// The content of the main save file.
struct SaveData {
  WalletData walletData;
  SingleData singleData;
  GameProgress gameProgress;

  /// Reads a negative count of coins, potions, lives or a booster, which no play can make, as 0, and a current level
  /// below the first as 1, with a warning.
  void AfterRead();

  ORVANE_FIELDS(walletData, singleData, gameProgress)
};

}  // namespace orvane
