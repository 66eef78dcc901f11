#pragma once

#include <functional>

#include "foundation/state/singletons.h"

namespace orvane {

/// Lets a feature above the wallet hear of coins that were gained.
struct CoinHook : BaseSingelton<CoinHook> {
  std::function<void(int coins)> on_gained = [](int) {};
};

}  // namespace orvane
