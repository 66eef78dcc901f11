/*
 * Checks the bingo event from the rule that finds full lines up to the button on the home screen
 * and the popup behind it. The fixture's cases write saved progress directly, drive the game with
 * Run scripts and then read progress and wallet back. OpenBeforeTheLastCell and
 * ExpectTheGridPaidOnce belong together: the second reads what the flip prepared by the first must
 * have left behind, whether the boxes were claimed by hand or the game was killed.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "events/bingo/bingo_rules.h"
#include "events/bingo/bingo_views.h"
#include "foundation/popups/ui_pop_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/state/global.h"
#include "home/scene/main_control.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(BingoRulesTest, FindsTheLinesThroughACell) {
  // Cells count row by row from 1. With size 4, 1-2-3-4 is the top row and 4-7-10-13 the diagonal
  // from the top right; cell 10's row lacks 9 and its column lacks 14. With size 5 the same
  // numbers fill no line through 10.
  const std::vector<int> flipped = {1, 2, 3, 4, 6, 11, 16, 7, 10, 13};
  EXPECT_THAT(bingo::LinesThrough(1, 4, flipped), ElementsAre(ElementsAre(1, 2, 3, 4), ElementsAre(1, 6, 11, 16)));
  EXPECT_THAT(bingo::LinesThrough(10, 4, flipped), ElementsAre(ElementsAre(4, 7, 10, 13)));
  EXPECT_THAT(bingo::LinesThrough(10, 5, flipped), ElementsAre());
}

class BingoTest : public GameTest {
 protected:
  /// One bingo in, and only a corner left, which completes three lines at once.
  void OpenBeforeTheLastCell() {
    Run("home quiet");
    GameProgress& progress = SavedProgress();
    progress.bingoGuide = true;
    // One card pays for one flip, so cards found afterwards must come from the finished grid.
    progress.bingoCardNum = 1;
    progress.bingoCount = 1;
    for (int key = 2; key <= 16; ++key) progress.bingoNumList.push_back(key);
    Run("open UI/LuckyBingo/LuckyBingo");
  }

  void ExpectTheGridPaidOnce() {
    EXPECT_EQ(Wallet().tool_bring_1.num, 1);
    EXPECT_EQ(Wallet().tool_game_1.num, 1);
    EXPECT_EQ(SavedProgress().bingoLevel, 1);
    EXPECT_EQ(SavedProgress().bingoCardNum, bingo::kBonusCards);
    EXPECT_EQ(SavedProgress().bingoCount + SavedProgress().bingoRewardGet, 0);
  }
};

TEST_F(BingoTest, AButtonOfAnEventThatIsOverSaysSoInItsFirstFrame) {
  Run("home quiet");
  // Type 0 is over on the Friday and the Saturday by date, but on the Tuesday because bingo_finish
  // is set.
  const struct {
    const char* clock;
    int type;
    bool finished;
  } cases[] = {{"2026-03-06 12:00:00", 0, false}, {"2026-03-03 12:00:00", 0, true}, {"2026-03-07 12:00:00", 0, false}};
  for (const auto& [clock, type, finished] : cases) {
    SCOPED_TRACE(clock);
    Run(fmt::format("clock \"{}\"", clock));
    SavedProgress().bingo_type = type;
    SavedProgress().bingo_finish = finished;
    // Made inside a step, as the game makes it.
    Handle<Node> made;
    SceneOwner().After(0, [&] { made = Spawn("UI/LuckyBingo/BingoBtn", Global().UIRoot); });
    // A single frame is driven, so a button that hid itself or wrote its text a step later would
    // fail.
    driver().Frame();
    ASSERT_TRUE(made);
    Node& button = *made;
    EXPECT_FALSE(button.active());
    EXPECT_EQ(button.FindDeep("time")->Child("Text").Get<Label>().text(), "Finish");
    button.Destroy();
  }
}

TEST_F(BingoTest, TwoBingosInOneFlipChangeTheGridOnceAndPayEachBoxOnce) {
  OpenBeforeTheLastCell();
  // The second taps on box1 and flipBtn must have no effect: afterwards one grid change is counted
  // and the bonus cards are still unspent.
  Run("tap box1/claimBtn\ntap box1/claimBtn\ntap flipBtn\nuntil box3/claimBtn\ntap box3/claimBtn\ntap flipBtn\nwait 6");
  ExpectTheGridPaidOnce();
  EXPECT_EQ(Wallet().coin, 1000 + 50 + 2);

  // The new grid starts from an empty list, so four cells are listed, not twenty, and the coins
  // rise by two for each: 1052 to 1060.
  Run("tap flip5Btn\nwait 8");
  EXPECT_EQ(SavedProgress().bingoNumList.size(), 4u);
  EXPECT_EQ(Wallet().coin, 1052 + 4 * 2);
}

TEST_F(BingoTest, AKillDuringTheThirdBingoLosesNoBox) {
  OpenBeforeTheLastCell();
  // No box has been claimed when the game dies, so the 50 coins and both tools must already be in
  // the save.
  Run("tap flipBtn\nwait 1\nkill");
  ExpectTheGridPaidOnce();
  EXPECT_EQ(Wallet().coin, 1050);
}

TEST_F(BingoTest, TheHomeScheduleLeavesTheEventOut) {
  // Its step stays outside the schedule, on a weekday and at the weekend alike, however far the player has come.
  Run("set GameConfig.walletData.curLevel 200\nhome quiet\nexpect no BingoBtn");
  Run("clock +4d\nhome quiet\nexpect no BingoBtn");
  EXPECT_FALSE(SavedProgress().bingo_open);
  EXPECT_EQ(SavedProgress().bingo_start_day, 0);
  EXPECT_FALSE(UIPopManager::Instance().IsQueued(PopLayerName::Bingo));
}

TEST_F(BingoTest, AWeekdayEventRunsUntilFridayAndItsLeftoversCanThenBeGivenUp) {
  Run("set GameConfig.walletData.curLevel 38\nhome quiet");
  // Called by hand because the home schedule does not start the event. Level 38 must leave it
  // closed, and 39 opens it.
  InitLuckyBingo(MainControl::Instance()->panels().left);
  Run("expect no BingoBtn");
  EXPECT_FALSE(SavedProgress().bingo_open);

  Run("set GameConfig.walletData.curLevel 39\nhome quiet");
  InitLuckyBingo(MainControl::Instance()->panels().left);
  Run("expect \"text:2d 11h\"\ntap BingoBtn\ntap flipBtn\nwait 2\ntap LuckyBingo/bg/header/closeBtn");
  EXPECT_EQ(SavedProgress().bingoCardNum, 2);  // Two with the event and one with the first visit, less the flip.

  Run("clock +3d\nhome quiet");
  // Removes an entry that is already queued, so that the check below proves InitLuckyBingo queued
  // it.
  UIPopManager::Instance().RemovePopList(PopLayerName::Bingo);
  InitLuckyBingo(MainControl::Instance()->panels().left);
  EXPECT_TRUE(UIPopManager::Instance().IsQueued(PopLayerName::Bingo));
  Run("expect no BingoBtn\nopen UI/LuckyBingo/LuckyBingo\ntap LuckyBingo/bg/header/closeBtn\ntap quitBtn\nwait 1");
  Run("expect no LuckyBingo");
  EXPECT_EQ(SavedProgress().bingoCardNum, 0);
}

}  // namespace
}  // namespace orvane
