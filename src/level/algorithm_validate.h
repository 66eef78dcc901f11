#pragma once

#include "board/rules/algorithm_base.h"

namespace orvane {

/// Decides what comes next once the board has stopped: a shuffle, the next move, the win or the revive offer.
class AlgorithmValidate : public AlgorithmBase<AlgorithmValidate> {
 public:
  void Init(GameControl& control);

  /// The settle gate. It may be called at any time, and returns at once unless the board is quiet.
  void CheckFallEnd();

  /// Whether the targets are met.
  bool CheckWin() const;
  /// Records a win whatever the targets say; for the debug menu.
  void ImmediateWin();
  /// The final loss.
  void OnShowLose();

  /// Whether the player has a possible move.
  bool CheckCanMatch();
  /// The shuffle.
  void ExchangeBox();

  /// The end-of-level bonus is firing the specials.
  bool m_harvesting = false;
};

}  // namespace orvane
