#pragma once

#include "board/obstacles/obstacle.h"

namespace orvane {

// The obstacles that appear during play. Each is made for a cell, at that cell's centre under `parent`, and the grid
// is left alone.

Obstacle& MakeMushroom(NodeRef parent, Cell cell);
Obstacle& MakePopcornBag(NodeRef parent, Cell cell, PopcornBagShape shape);

}  // namespace orvane
