#pragma once

#include <array>

#include "foundation/guide/guide_config.h"

namespace orvane {

struct HandGesture {
  HandDirection direction;
  const char* clip;
  /// From the point that is touched to the hand's node.
  Vec2 offset;
  /// Where the finger goes, as a unit vector; nowhere for a tap.
  Vec2 way;
};

inline constexpr std::array<HandGesture, 5> kHandGestures = {{
    {HandDirection::Left, "left", {120, -180}, {-1, 0}},
    {HandDirection::Down, "down", {130, -100}, {0, -1}},
    {HandDirection::Right, "right", {120, -180}, {1, 0}},
    {HandDirection::Up, "up", {120, -180}, {0, 1}},
    {HandDirection::Click, "click", {80, -110}, {0, 0}},
}};

}  // namespace orvane
