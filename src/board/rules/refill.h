#pragma once

#include "board/model/cell.h"

namespace orvane {

class Element;
class GameControl;

/// Chooses what enters the board at this entry cell, and makes it there. The first of these that has something to give
/// decides: the end-of-level bonus, the cell's sequence, its spawner, a missing chick or monster, the level's creators.
Element& CreateRefillPiece(GameControl& board, Cell cell);

}  // namespace orvane
