#pragma once

#include <string_view>

#include "board/model/cell.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace orvane {

/// How a thrown item flies. Lengths are board units.
struct ThrowArc {
  float lift = 30;       ///< Above the thrower, where it appears.
  float peak_scale = 0;  ///< It grows from nothing to this and settles at 1; with 0 it keeps its size.
  float height = 300;
  double seconds = 0.8;
  Ease ease = Ease::kInSine;
  double stagger = 0;  ///< Seconds from one item of a throw to the next.
  std::string_view trail = "vorn_effect/CarrotTrail";
  double trail_time = 2;
};

struct Throw {
  ThrowArc arc;
  Vec2 from;
  Cell to;
  int index = 0;  ///< Among the items of its throw.
};

/// Flies `picture`, which is removed as it lands, or without one only the trail. `land` runs on a timer of the scene.
void FlyThrownItem(const Throw& flight, Node* picture, Callback land);

}  // namespace orvane
