#pragma once

#include "board/rules/algorithm_base.h"

namespace orvane {

/// The dynamic difficulty: weighs the work left against the moves left, and steers the refill's colours by that.
class AlgorithmDda : public AlgorithmBase<AlgorithmDda> {
 public:
  void Init(GameControl& control);

  /// Measures the board, and gives every entry cell a new sequence.
  void SetWeidgtData();

  // The set-up zeroes and counts these before Init.
  int toasterCount = 0;  ///< Toasters and cookie boxes.
  int magicCount = 0;    ///< Magic hats, carrot pots and flower beds.
};

}  // namespace orvane
