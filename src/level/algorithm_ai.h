#pragma once

#include "board/rules/algorithm_base.h"

namespace orvane {

/// Hints at a move when the player is idle, and aims the rockets and TNTs that propellers carry.
class AlgorithmAi : public AlgorithmBase<AlgorithmAi> {
 public:
  /// Nudges the pieces of a possible move, if there is one.
  void ShowTip();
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
};

}  // namespace orvane
