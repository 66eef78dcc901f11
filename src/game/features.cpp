#include "game/features.h"

#include "foundation/state/register.h"

namespace orvane {

// Lower tiers come first.
void RegisterFeatures() { RegisterFoundationState(); }

}  // namespace orvane
