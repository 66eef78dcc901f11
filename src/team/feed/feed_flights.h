#pragma once

#include "engine/scene/node.h"

/// How the feed shows its rewards. All of them have been paid already: a flight only shows that, and tells the
/// counters when it lands. Places are in world units.
namespace orvane {

/// Floats up from a help button.
void FloatHelpCoins(NodeRef button, int amount);
void FlyHelpCoin(Vec2 from, int amount);
void FlyClaimedPotions(Vec2 from, int amount);
void FlyGiftCoins(Vec2 from, int amount);
void FloatUnlimitedLives(Vec2 from, int minutes);

}  // namespace orvane
