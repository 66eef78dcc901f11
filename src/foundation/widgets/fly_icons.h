#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace orvane {

struct IconFlight {
  /// The path of a picture, or of a layout.
  std::string icon;
  /// World positions.
  Vec2 from{0, 0};
  Vec2 to{0, 0};
  int count = 8;
  /// The side of a picture, in canvas units. A layout has its own size.
  float size = 96;
  float scale = 1;
  /// Seconds between two icons, and of each one's way.
  double gap = 0.05;
  double seconds = 0.8;
  std::string arrival_sound;
  std::function<void(int index)> on_arrival;
  /// After the last arrival; for a count of 0, in the next step.
  Callback on_done;
};

/// Scatters icons around a point and flies them to another, over the popups, with a burst for every third arrival. They
/// finish their flight even when `owner` ends; only the callbacks end with it.
///
///     FlyIcons(this, {.icon = "icons/star", .from = a.world_position(), .to = b.world_position(), .count = 5});
void FlyIcons(Owner owner, IconFlight flight);

}  // namespace orvane
