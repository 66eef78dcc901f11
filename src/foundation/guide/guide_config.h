#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/storage/record.h"

namespace orvane {

/// What the tutorial's hand demonstrates. The codes are stored in the guide tables.
enum class HandDirection : int { None = 0, Left = 1, Down = 2, Right = 3, Up = 4, Click = 5 };

/// One step of a level's tutorial. Its points are board cells.
struct GuideStep {
  /// A language key.
  std::string guideText;
  /// Left uncovered.
  std::vector<Vec2> showPoints;
  /// May be touched; the hand stands at the first.
  std::vector<Vec2> swapPoints;
  HandDirection direction = HandDirection::None;
  /// A tap anywhere ends the step.
  bool isShowTap = false;
  /// Where the text frame stands on the overlay.
  Vec2 kuangPos{0, 0};

  ORVANE_FIELDS(guideText, showPoints, swapPoints, direction, isShowTap, kuangPos)
};

/// A level's tutorial: `Table<GuideConfig>("guide/level8")`.
struct GuideConfig {
  int level = 0;
  std::vector<GuideStep> stepList;

  ORVANE_FIELDS(level, stepList)
};

}  // namespace orvane
