#pragma once

#include "engine/ui/label.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/state/global.h"
#include "tests/app/level_popups_test.h"

namespace orvane {

/// For the events in which the player takes on generated opponents.
class ContestTest : public LevelPopupsTest {
 protected:
  void GoHomeAt(int level) {
    Wallet().curLevel = level;
    Wallet().removeAds = true;
    SaveManager::Instance().SaveGameData();
    Run("home quiet");
  }

  /// Enters the home screen with no popup queued but `wanted`, if the schedule has queued that.
  void GoHomeFor(PopLayerName wanted) {
    Global().popLayerNum = 0;
    Run("home");
    std::erase_if(UIPopManager::Instance().popLists, [wanted](PopLayerName name) { return name != wanted; });
  }

  void TapThroughRewards() { Run("until Reward\nwait 3\ntap at:360,1300\nwait 1.5"); }
  std::string TextAt(std::string_view target) { return NodeAt(target).Get<Label>().text(); }
};

}  // namespace orvane
