#include "foundation/save/save_data.h"

#include "engine/platform/device.h"
#include "foundation/util/saturating.h"

namespace orvane {

int Booster::UnlimitedSecondsLeft() const {
  if (!isUnlimit) return 0;
  return SaturatingAdd(continueCount, -static_cast<std::int64_t>(Now().WholeSecondsSince(unlimitTime)));
}

int Booster::CloseSpentWindow() {
  const int seconds_left = UnlimitedSecondsLeft();
  if (seconds_left <= 0) isUnlimit = false;
  return seconds_left;
}

DateTime NeverPurchasedTime() {
  constexpr std::int64_t kFractionTicks = 7'406'750;
  const DateTime utc = DateTime::FromTicks(DateTime(2023, 1, 1, 5, 22, 17).ticks() + kFractionTicks);
  return utc.AddSeconds(Device::Instance().utc_offset_seconds);
}

}  // namespace orvane
