#pragma once

#include "engine/scene/node.h"

namespace orvane {

/// Gives a sheet of ice one of a few flaws, or none, so that no two sheets look alike.
class RandomIceCrack : public Component {
 protected:
  void OnStarted() override;
};

}  // namespace orvane
