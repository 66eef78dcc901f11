#pragma once

#include <optional>
#include <vector>

#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "tests/support/game_test.h"

namespace orvane {

/// Visits the home screen without the other features' popups getting in the way.
class HomeVisitTest : public GameTest {
 protected:
  /// Enters it, and drops from the queue all that the schedule put there but `wanted`.
  void GoHome(std::optional<PopLayerName> wanted = {}) {
    Global().popLayerNum = 0;
    Run("home");
    std::erase_if(UIPopManager::Instance().popLists, [&](PopLayerName name) { return name != wanted; });
    Wait(1);
  }

  /// Comes back as from a won level that was worth `crowns`. The return sequence is still playing afterwards.
  void ReturnFromWin(int crowns = 1) {
    SavedProgress().get_item_count = crowns;
    Global().playNext = true;
    GoHome();
  }
};

}  // namespace orvane
