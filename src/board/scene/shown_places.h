#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/storage/record.h"

namespace orvane {

/// Where the board shows some of its pictures away from the middle of their cells, in units right and up, and at
/// what scale. The pictures are drawn to meet their neighbours from there; both come from the art's one table.
struct ShownPlaces {
  /// By a track's end, as the side on which it is open (a TrackPart's index), and by a bend's shape.
  std::vector<Vec2> trackHeads;
  std::vector<Vec2> trackBends;
  /// By a gun head's GunHeading, and by a bend of its tube's shape.
  std::vector<Vec2> gunHeads;
  std::vector<Vec2> gunBends;
  /// The share of their size at which a group's frame tiles are shown.
  float frameScale = 1;
  /// Where an open oven's door lies as a tray along its foot, and the share of its width and height that it keeps.
  Vec2 ovenTrayPlace;
  Vec2 ovenTrayScale{1, 1};
  ORVANE_FIELDS(trackHeads, trackBends, gunHeads, gunBends, frameScale, ovenTrayPlace, ovenTrayScale)
};

/// Read once for the run.
const ShownPlaces& BoardShownPlaces();

}  // namespace orvane
