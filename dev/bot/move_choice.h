#pragma once

#include <optional>

#include "board/model/cell.h"

namespace orvane {

class GameControl;
class Random;

/// A swipe from one cell to its neighbour, or with both the same a tap on a special.
struct BotMove {
  Cell from;
  Cell to;

  bool is_tap() const { return from == to; }
};

/// The move that does most for the targets at once, counting the specials that it builds; `random` decides between
/// moves that come close. Nothing when the board has no move. The board is not changed.
std::optional<BotMove> ChooseMove(const GameControl& board, Random& random);

}  // namespace orvane
