#pragma once

#include "engine/scene/task.h"
#include "home/scene/home_features.h"

namespace orvane {

/// Whether reaching this level asks the player for a rating.
bool IsRatePromptLevel(int level);

/// Shows on the home screen what a won level has earned, and then lets the popup queue go on.
class ReturnSequence : public Component {
 public:
  Task Play(HomePanels panels);

 private:
  Task ShowProgress(HomePanels panels);
  void Finish();
};

}  // namespace orvane
