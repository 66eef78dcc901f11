#pragma once

#include <functional>

#include "foundation/state/singletons.h"

namespace orvane {

/// Lets the golden pass say whether it has been bought this season.
struct GoldPassHook : BaseSingelton<GoldPassHook> {
  std::function<bool()> is_owned = [] { return false; };
};

}  // namespace orvane
