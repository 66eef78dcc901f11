#pragma once

#include "board/game_control.h"

namespace orvane {

/// What a hit on each cell would do for the level's targets, as the board stands. One piece of a wanted colour is
/// worth 1. It looks no further than the hit itself.
class HitWorth {
 public:
  explicit HitWorth(const GameControl& board);

  /// A special's strike; 0 outside the board.
  float Blast(Cell cell) const { return blasts_.ValueOr(cell); }
  /// The best single strike, as a propeller would find it.
  float best_blast() const { return best_blast_; }
  /// Clearing a piece of this colour in the cell, with the floor under it and the cage over it.
  float Matched(Cell cell, PieceColor color) const;
  /// The hit that a match of this colour gives the cell beside it; 0 outside the board.
  float Beside(Cell cell, PieceColor color) const;
  /// Laying carpet on the cell; 0 outside the board.
  float Carpet(Cell cell) const;

 private:
  float Strike(Cell cell) const;
  float OfColor(PieceColor color) const;
  float OfObstacle(const Obstacle& obstacle) const;
  float OfItem(const Element& item) const;
  float OfFloor(Cell cell, PieceColor color) const;
  float OfClearing(Cell cell) const;
  float ForTarget(TargetType type) const;

  const GameControl& board_;
  Grid<float> blasts_;
  float best_blast_ = 0;
};

}  // namespace orvane
