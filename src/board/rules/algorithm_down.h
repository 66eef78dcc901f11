#pragma once

#include "board/rules/algorithm_base.h"

namespace orvane {

/// Seconds from an obstacle's leaving a cell to that cell's refill, as most reactions have it.
inline constexpr float kRefillDelay = 0.3f;

/// Gravity: where a piece falls next, who fills an emptied cell, and what new piece enters the board.
class AlgorithmDown : public AlgorithmBase<AlgorithmDown> {
 public:
  /// Where the piece in this cell goes next.
  FallDirection CheckFallDown(Cell cell) const;
  /// One step of a falling piece in the grid. The cell that it leaves is refilled a moment later.
  void ChangeElementData(Element& element1, Cell step);
  /// Moves a grid entry and empties the old one, without telling the piece.
  void ChangeElement(Cell from, Cell to);
  /// A blocker or an obstacle stands in the cell.
  bool CheckIsObstacle(Cell cell) const;
  /// `m_fallCeil` of the piece one step further on, or -1 without one.
  int CheckFallCeil(Cell cell, FallDirection dir) const;

  /// The cell has just become empty: sets off the piece that fills it, or makes a new one.
  void EmptyGridEvent(Cell cell);
  /// The same, and then the settle gate: when nothing can fill the cell, no landing will call that.
  void Refill(Cell cell);
  /// Refill after `dt` seconds, during which the turn cannot end.
  void EmptyGridEventDelay(Cell cell, float dt = kRefillDelay);

  /// How many pieces of this form are on the board.
  int GetElementCountByBroad(ItemForm form) const;
  /// The count still to collect in the first slot of that type; 0 without one.
  int GetCountByTarget(TargetType type) const { return board().RemainingOf(type); }
  /// How many items of this sort the curtain windows still want.
  int GetWindowNum(TargetType type) const;

  /// A flower pot or a grass block, which can still spread grass, is on the board.
  bool CheckFlowerInBroad() const;
  /// A honey bottle, which can still spread jam, is on the board.
  bool CheckJellyInBroad() const;
  /// A magic hat that is not closing is on the board.
  bool CheckMagicBoxInBroad() const;

 private:
  bool StopsFalling(Cell cell) const;
  bool CheckColBoard(Cell cell) const;
  bool CheckColEmptyBoard(Cell cell) const;
  bool CheckNextIsEmply(Cell cell) const;
  bool TraceLeftUpElement(Cell cell) const;
  void FillDiagonally(Cell cell);
  Element& AddNewElement(Cell cell);
};

/// The step in the grid that a fall in this direction makes.
constexpr Cell StepOf(FallDirection direction) {
  if (direction == FallDirection::Left) return kStepDown + kStepLeft;
  if (direction == FallDirection::Right) return kStepDown + kStepRight;
  return direction == FallDirection::Down ? kStepDown : Cell{};
}

}  // namespace orvane
