#pragma once

#include "board/board_hooks.h"

namespace orvane {

// What a level earns for the features above it. The win popup shows the totals, so once it has opened these do nothing,
// although specials may still be going off behind it.

void CountForTask(BoardTask type, int amount);
/// Only while a duel is running.
void AddDuelHits(int hits);
/// Adds to the level's books score, and shows the sum to the rest of the game.
void AddBookScore(int points);

}  // namespace orvane
