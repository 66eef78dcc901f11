#pragma once

#include <string>
#include <vector>

#include "board/model/piece_codes.h"

namespace orvane {

// What a revive gives. The popup that offers it and the level that grants it both ask here.

inline constexpr int kVideoReviveMoves = 3;
/// Paid revives give a multiple of this.
inline constexpr int kReviveMovesStep = 5;
/// Paid revives are counted up to this, and every later one is like the one after it.
inline constexpr int kMaxCountedRevives = 4;

/// 5 while the level's `failures` are below `threshold`, and from there on 10 to 30.
int PaidReviveMoves(int failures, int threshold);
/// The same for the player's failures at the current level.
int PaidReviveMoves();
/// The specials that a paid revive brings onto the board, after `paid_before` others in this attempt.
std::vector<SpecialType> SpecialsOfRevive(int paid_before);
/// The catalog path of the badge for 3, or for 5 to 30, extra moves.
std::string ReviveMovesPicture(int moves);

}  // namespace orvane
