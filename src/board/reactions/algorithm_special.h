#pragma once

#include "board/obstacles/obstacle.h"
#include "board/rules/algorithm_base.h"

namespace orvane {

/// Seconds that a rocket's strike takes from one cell to the next.
inline constexpr float kRocketCellTime = 0.03f;

/// Everything that a special piece does once it exists: firing, combining with another, and choosing where to fly.
class AlgorithmSpecial : public AlgorithmBase<AlgorithmSpecial> {
 public:
  /// Registers the special that was just built in this cell; the caller makes the piece special.
  void MakeCombine(Cell cell, SpecialType type, bool isSound);
  /// Fires the special in this cell. False when there is none.
  bool DoSpecial(Cell cell);
  /// Takes over a swap of two specials, or of a colour ball and a plain piece. `box1` is the dragged piece; either may
  /// be null. False when the pair does not combine.
  bool MatchSuper(Element* box1, Element* box2);

  /// Strikes the cell's horizontal line, `tt` seconds a cell outwards from it. With kNoWave it takes a new wave.
  void MatchRow(Cell cell, int index, bool isAction, float tt);
  /// The same along the vertical line.
  void MatchCol(Cell cell, int index, bool isAction, float tt);
  /// Strikes the 5 x 5 cells around this one.
  void MatchBoom(Cell cell, int index);
  /// One strike on one cell; nothing outside the board.
  void MarkAvail(Cell cell, int index = kNoWave);

  /// Whether a colour ball would find a piece to strike.
  bool HasElementType() const;

  /// Rebuilds `FlyTarge_Arr`.
  void InitFlyTarget();
  /// Picks and claims the cell that a propeller flies to; `from` when no cell offers itself.
  Cell SearchTarget(bool hasGrass, Cell from);
  /// Whether a propeller might be aimed at this piece.
  bool CheckIsTargetElement(const Element& piece) const;
};

}  // namespace orvane
