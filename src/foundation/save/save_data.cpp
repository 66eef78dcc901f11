/*
 * Holds the logic of the main save's records: the time left on a booster's unlimited window, the
 * repair of impossible values after a read, and the default time for a player without purchases.
 */
#include "foundation/save/save_data.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/save_file.h"
#include "foundation/util/saturating.h"

namespace orvane {

int Booster::UnlimitedSecondsLeft() const {
  if (!isUnlimit) return 0;
  // Goes negative once the window has run out: a length of 1800 with 1900 seconds gone gives -100.
  return SaturatingAdd(continueCount, -static_cast<std::int64_t>(Now().WholeSecondsSince(unlimitTime)));
}

int Booster::CloseSpentWindow() {
  const int seconds_left = UnlimitedSecondsLeft();
  // UseTool looks at the flag alone, so boosters stay free after the time is up until this clears
  // it.
  if (seconds_left <= 0) isUnlimit = false;
  return seconds_left;
}

void SaveData::AfterRead() {
  WalletData& wallet = walletData;
  ReadNegativeCountsAsZero("The main save", {{"coin", &wallet.coin},
                                             {"potion", &wallet.potion},
                                             {"energy", &wallet.energy},
                                             {"tool_bring_1", &wallet.tool_bring_1.num},
                                             {"tool_bring_2", &wallet.tool_bring_2.num},
                                             {"tool_bring_3", &wallet.tool_bring_3.num},
                                             {"tool_game_1", &wallet.tool_game_1.num},
                                             {"tool_game_2", &wallet.tool_game_2.num},
                                             {"tool_game_3", &wallet.tool_game_3.num},
                                             {"tool_game_4", &wallet.tool_game_4.num},
                                             {"tool_double_reward", &wallet.tool_double_reward.num}});
  if (wallet.curLevel < 1) {
    LogWarning("The main save is at level {}, which cannot be; it is read as level 1", wallet.curLevel);
    wallet.curLevel = 1;
  }
}

DateTime NeverPurchasedTime() {
  constexpr std::int64_t kFractionTicks = 7'406'750;
  const DateTime utc = DateTime::FromTicks(DateTime(2023, 1, 1, 5, 22, 17).ticks() + kFractionTicks);
  // Shifts the fixed UTC instant to the device's local clock: an offset of 3600 seconds turns
  // 05:22:17 into 06:22:17.
  return utc.AddSeconds(Device::Instance().utc_offset_seconds);
}

}  // namespace orvane
