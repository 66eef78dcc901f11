#pragma once

#include "board/rules/algorithm_base.h"

namespace orvane {

/// Turns plain pieces into the specials that the player brings into a level, and then opens the board to touch.
class AlgorithmBring : public AlgorithmBase<AlgorithmBring> {
 public:
  /// The intro has ended: starts the tutorial or the placement.
  void InitTool();
  /// Boosters are still to be placed and the board has room for them, so moves are refused.
  bool CanBringTool();

  /// The specials still to be brought in.
  int bringCount = 0;
};

}  // namespace orvane
