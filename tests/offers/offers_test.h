#pragma once

#include "engine/ui/label.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/rmb_user_manager.h"
#include "home/books/book_manager.h"
#include "offers/packs/pack_manager.h"
#include "tests/app/level_popups_test.h"

namespace orvane {

/// Begins on a Tuesday at noon, at payer tier 0.
class OffersTest : public LevelPopupsTest {
 protected:
  static constexpr int kMoreStagesThanAnyTrack = 100;

  /// The books event has finished its track for the week, so that no book flies in and no stage pays between offers.
  void GoHomeAt(int level) {
    BookData& books = Books();
    books.isOpen = true;
    books.endDate = Now().AddDays(7);
    books.level = kMoreStagesThanAnyTrack;
    BookManager::Instance().SaveData();
    Wallet().curLevel = level;
    SaveManager::Instance().SaveGameData();
    Run("home quiet");
  }
  /// Plays the level and returns to a quiet home screen.
  void Win(int level) {
    EnterAt(level, OneMatch());
    WinByOneMatch();
    Run("home\nwait 4\nhome quiet");
  }
  /// Through the purchase-success popup and the fly-in after it.
  void ContinueAfterPurchase() { Run("until PurchaseComplete 1\ntap PurchaseComplete/bg/closeBtn\nwait 4"); }
  std::string TextAt(std::string_view target) { return NodeAt(target).Get<Label>().text(); }

  /// Runs a step of the home schedule on a column of its own, and tells whether it queued `popup`.
  template <class Step>
  static bool Queues(PopLayerName popup, Step step) {
    UIPopManager::Instance().popLists.clear();
    step(SceneRoot().AddChild("column"));
    return UIPopManager::Instance().IsQueued(popup);
  }
};

}  // namespace orvane
