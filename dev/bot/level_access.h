#pragma once

#include <string>

#include "board/model/map_data.h"

namespace orvane {

class Driver;
class GameControl;

/// Enters that level, as the player's current one, and waits until its board takes touches.
void EnterLevel(Driver& driver, int number);
/// The same with a level of the caller's in place of the current one's file. It shows no tutorial.
void EnterLevel(Driver& driver, MapData level);

/// The centre of a cell, in canvas units.
Vec2 CellOnCanvas(Cell cell);
/// A quick swipe from one cell towards another, which takes one frame.
void SwipeCells(Driver& driver, Cell from, Cell to);

/// The turn has been played out, and the board waits for the player.
bool IsSettled(const GameControl& board);
/// What must hold on a settled board and does not; empty when all is well.
std::string BoardDefect(const GameControl& board);

}  // namespace orvane
