#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace orvane {

/// The notice that there is nothing to refill. It shows the most lives that the player can hold.
struct FullLives {
  static constexpr std::string_view kPath = "UI/layer/FullLives";
  static void Build(Node& root);
};

}  // namespace orvane
