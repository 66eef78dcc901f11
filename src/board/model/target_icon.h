#pragma once

#include <string>

#include "board/model/map_data.h"
#include "board/model/target_type.h"

namespace orvane {

/// The picture of a target on one level. Colour boxes come in the colours the level gives them, so their icon shows
/// those: the one colour, or the two the level has most boxes of.
std::string TargetIconPath(TargetType type, const MapData& level);

}  // namespace orvane
