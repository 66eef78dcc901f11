#pragma once

#include "board/rules/algorithm_base.h"

namespace orvane {

/// Counts what is removed from the board against the level's targets, curtain windows and missiles.
class AlgorithmCollect : public AlgorithmBase<AlgorithmCollect> {
 public:
  /// One item, collected at this cell. True when a slot counted it.
  bool CollectTarget(Cell cell, TargetType type);
  /// One item whose own object flies to the slot.
  bool CollectTarget(Cell cell, TargetType type, Node& node);
  /// The coins of a special that fires in the end-of-level bonus; nothing before that.
  void CoinAction(Cell cell, int num);
};

}  // namespace orvane
