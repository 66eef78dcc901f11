#pragma once

namespace orvane {

class GameControl;

/// Gives every cell of the board's cup and ice groups its piece of the group's frame, and its obstacle.
void PlaceTileGroups(GameControl& board);

}  // namespace orvane
