#pragma once

namespace orvane {

class GameControl;

/// Gives every vacant cell a piece of one of the level's colours, whatever their weights, so that no line or square
/// stands. Where each colour would make one, a propeller is placed.
void FirstFill(GameControl& board);

}  // namespace orvane
