#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace orvane {

/// A padlock that shakes, springs open and falls away; it removes itself.
inline constexpr std::string_view kUnlockEffect = "UI/pack/unlock";

/// Hides a padlock, and plays the unlock effect in its place.
void SpringPadlock(Node& padlock);

}  // namespace orvane
