#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace orvane {

struct IconFlight {
  /// The path of a picture, or of a layout.
  std::string icon;
  /// World positions. Each icon starts at `from` plus a random offset between the two corners of `scatter`.
  Vec2 from{0, 0};
  Vec2 to{0, 0};
  std::array<Vec2, 2> scatter{{{-0.2f, -0.1f}, {0.2f, 0.2f}}};
  int count = 8;
  /// The side of a picture, in canvas units. A layout has its own size.
  float size = 96;
  float scale = 1;
  /// When set, each icon shrinks to it over the second half of its way.
  std::optional<float> end_scale;
  /// Seconds between two icons, of each one's fade in, of its wait before it sets off, and of its way.
  double gap = 0.05;
  double fade_in = 0.15;
  double pause = 0;
  double seconds = 0.8;
  /// Every this many arrivals, from the first, a burst marks the target.
  int burst_every = 3;
  /// Under the second popup root, over the popups of the first; or else under the first.
  bool upper_root = true;
  std::string arrival_sound;
  std::function<void(int index)> on_arrival;
  /// After the last arrival; for a count of 0, in the next step.
  Callback on_done;
};

/// Scatters icons around a point and flies them to another, swinging back first, with a burst on some arrivals. They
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
