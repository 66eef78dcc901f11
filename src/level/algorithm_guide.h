#pragma once

#include "board/rules/algorithm_base.h"

namespace orvane {

/// Shows a level's tutorial steps on the board.
class AlgorithmGuide : public AlgorithmBase<AlgorithmGuide> {
 public:
  /// Shows the next step; false when the level has none to show.
  bool ShowGuide();
  /// Closes the step that is showing.
  void HideGuide();

  /// A step is showing, and the board takes a move only on the cells marked in `Guide_Arr`.
  bool GuideSwitch = false;
};

}  // namespace orvane
