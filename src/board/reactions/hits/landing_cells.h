#pragma once

#include <vector>

#include "board/model/board_grids.h"
#include "board/model/piece_codes.h"

namespace orvane {

/// The items of one throw.
inline constexpr int kItemsPerThrow = 3;

// The cells on which a thrown item may land. A list may be shorter than a throw needs.

/// For pieces: free cells and resting plain pieces of another colour than `type`. When those are too few for a
/// throw, it takes nearly any free cell or plain piece instead.
std::vector<Cell> InitBoxListNotType(const BoardGrids& board, PieceColor type);
/// For what is to drop through the board: the first eight free cells or plain pieces from the top.
std::vector<Cell> InitTopList(const BoardGrids& board);
/// For grass patches: cells without a floor.
std::vector<Cell> InitGrassVec(const BoardGrids& board);
/// Whether the cell can take one half of a popcorn bag.
bool CanJumpPos(const BoardGrids& board, Cell cell);
/// The anchors of an upright popcorn bag, which never reaches the bottom row.
std::vector<Cell> InitPopcornBagVec1(const BoardGrids& board);
/// The anchors of a lying popcorn bag.
std::vector<Cell> InitPopcornBagVec2(const BoardGrids& board);

/// Draws one cell at random, and takes it off the list, which must not be empty.
Cell GetVectorList(std::vector<Cell>& list);

}  // namespace orvane
