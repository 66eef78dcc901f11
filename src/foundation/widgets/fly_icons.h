#pragma once

#include <array>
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

struct CurveFlight {
  /// The path of a layout.
  std::string icon;
  /// World positions. The curve leaves `from` towards `from + bends[0]` and comes in from `from + bends[1]`.
  Vec2 from{0, 0};
  Vec2 to{0, 0};
  std::array<Vec2, 2> bends{};
  int count = 5;
  /// Seconds between two icons, and of each one's way.
  double gap = 0.1;
  double seconds = 0.6;
  std::string arrival_sound;
};

/// Sends icons one after another along one curve, under the first popup root. Each is removed where it arrives, with
/// its sound, and the first also bursts there. The launches end with `owner`; an icon on its way arrives all the same.
///
///     FlyAlongCurve(*this, {.icon = kPointPath, .from = from, .to = to, .bends = {{{-2, 0}, {-2, 1}}}});
void FlyAlongCurve(Object& owner, CurveFlight flight);

}  // namespace orvane
