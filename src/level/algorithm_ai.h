#pragma once

#include <vector>

#include "board/rules/algorithm_base.h"

namespace orvane {

/// A possible move: the piece in `from` goes to its neighbour `to`.
struct TipElement {
  Cell from;
  Cell to;

  bool operator==(const TipElement&) const = default;
};

/// Hints at a move when the player is idle, and aims the rockets and TNTs that propellers carry.
class AlgorithmAi : public AlgorithmBase<AlgorithmAi> {
 public:
  /// Nudges the pieces of a possible move, if there is one and the board is waiting for it.
  void ShowTip();
  /// Shows one of the best moves; false when there is none.
  bool GetCanMatchList();
  /// The moves of the best sort that the board has: two specials, else one special, else a match.
  std::vector<TipElement> FindBestMoves();
  void ShowTipAction(Element& box1, Cell to);
  /// Restarts the idle clock.
  void StartTipAction();
  /// Suspends it until the next restart.
  void StopTipAction();

  /// A cell on the horizontal line where most is left to do.
  Cell SearchRowTarget(bool hasGrass);
  /// The same for a vertical line.
  Cell SearchColTarget(bool hasGrass);
  /// The centre of the 5 x 5 area where most is left to do.
  Cell SearchBombTarget(bool hasGrass);
  /// Rebuilds the board's `Weight_Arr`. With `hasGrass`, cells without carpet are worth a hit too.
  void InitWeightData(bool hasGrass);
  bool IsTarget(TargetType type) const { return board().HasTarget(type); }

 private:
  bool IsWorthHitting(Cell cell, bool hasGrass) const;
  void MarkWayDown(Cell traveller);
  /// The r of the heaviest vertical line.
  int FindMaxRowSum() const;
  /// The c of the heaviest horizontal line.
  int FindMaxColumnSum() const;
  Cell FindMax5x5Sum() const;
};

}  // namespace orvane
