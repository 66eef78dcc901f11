#include "game/features.h"

#include "engine/storage/preferences.h"

namespace orvane {

// Lower tiers come first.
void RegisterFeatures() { Preferences::Expose(); }

}  // namespace orvane
