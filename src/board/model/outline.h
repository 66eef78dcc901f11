#pragma once

#include <vector>

#include "board/model/grid.h"
#include "board/model/map_data.h"

namespace orvane {

/// The code of a lattice point with no edge. A code's last digit picks a tile, and its tens the tile's orientation.
inline constexpr int kBlankOutline = 8;

/// The outline around the true cells: a code for each corner of the cells, row by row from the top left.
std::vector<int> OutlineCodes(const Grid<bool>& covered);
/// The `groundData` that goes with a level's size and `boradData`.
std::vector<int> BoardOutlineCodes(const MapData& level);

}  // namespace orvane
