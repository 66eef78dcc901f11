/*
 * Plays small boards to a loss or a win and follows the popups that come after, checking the
 * wallet, the streak and the saved counters along the way. Most tests enter a level, force its end
 * through the validator or a single match, then tap through by node name. Waits between taps let
 * animations and popups finish, so the order of the script steps matters.
 */
#include "app/level_popup_features.h"
#include "engine/catalog/catalog.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/events/events.h"
#include "level/algorithm_validate.h"
#include "offers/packs/pack_manager.h"
#include "tests/app/level_popups_test.h"

namespace orvane {
namespace {

class LevelEndTest : public LevelPopupsTest {
 protected:
  // Empties the move count directly instead of playing it down, then runs the check that follows a
  // fall, which brings up the revive popup. The board has to settle first, so that no fall is
  // still under way when the count is changed.
  void RunOutOfMoves() {
    Settle();
    board().m_moveNum = 0;
    AlgorithmValidate::Instance().CheckFallEnd();
    Run("until FuhuoLayer 5\nwait 0.5");
  }
  void OpenQuitPopup() { Run("wait 1\ntap settingBtn\nwait 0.6\ntap quitBtn\nuntil QuitLayer 1"); }
  std::string TextAt(std::string_view target) { return NodeAt(target).Get<Label>().text(); }
};

TEST_F(LevelEndTest, RevivesGrowDearerUntilThePlayerGivesUpAndTriesAgain) {
  Wallet().coin = 2500;
  // The retry replays the level's tutorial, if it has one, and this small board fits none. Below level 12 no
  // video revive is offered.
  EnterAt(11, Hopeless());
  MatchRed();
  // The tap at the screen's edge must leave the revive popup open, as the pay button is tapped
  // right after it.
  Run("until OutOfMove\nuntil FuhuoLayer\nwait 0.5\nexpect no freeBtn\ntap at:10,700\ntap pay/playBtn\nwait 2");
  // The first revive costs 900, from 2500 to 1600, and the second 1500, which leaves 100.
  EXPECT_EQ(Wallet().coin, 1600);
  EXPECT_EQ(Moves(), 5);

  RunOutOfMoves();
  Run("tap pay/playBtn\nwait 2");
  EXPECT_EQ(Wallet().coin, 100);
  EXPECT_EQ(CountOnBoard('-'), 1);

  RunOutOfMoves();
  // The third price of 2100 is more than the 100 coins left, so paying opens the shop, and closing
  // that leads back to the revive popup.
  Run("expect text:2100\ntap pay/playBtn\nuntil ShopLayer 1\ntap closeBtn\nuntil FuhuoLayer 1");
  Run("tap FuhuoLayer/bg/closeBtn\nuntil LoseLayer 1\nwait 0.5\ntap at:10,700\nwait 0.5");
  EXPECT_EQ(Wallet().coin, 100);
  EXPECT_EQ(NodeAt("target0/mark").Get<Image>().picture()->path, "icons/check");
  EXPECT_EQ(NodeAt("target1/mark").Get<Image>().picture()->path, "icons/cross");
  EXPECT_EQ(SavedProgress().levelFailCount, 1);
  EXPECT_EQ(Single().createSpecialRate, 0);

  Run("tap play/playBtn");
  AwaitBoard();
  EXPECT_EQ(Wallet().energy, 4);
  // The retry starts with the level's own single move and keeps none of the moves that were
  // bought.
  EXPECT_EQ(Moves(), 1);
}

TEST_F(LevelEndTest, TheReviveCoinCounterLiesClearOfTheBoardsTopBar) {
  EnterAt(11, Hopeless());
  RunOutOfMoves();
  const Rect counter = NodeAt("coinBar").canvas_rect();
  for (const std::string_view part : {"topBg/frame", "topBg/role"}) {
    const Rect bar = NodeAt(part).canvas_rect();
    // A gap along one axis is enough to be apart, and edges that just touch count as apart too.
    const bool apart = counter.max.x <= bar.min.x || bar.max.x <= counter.min.x || counter.max.y <= bar.min.y ||
                       bar.max.y <= counter.min.y;
    EXPECT_TRUE(apart) << part;
  }
}

TEST_F(LevelEndTest, ThreeVideosReviveAndAPurchaseRevivesOnceWithTheMovesShown) {
  SavedProgress().levelFailCount = 5;
  Single().total_activity_day = 1;
  EnterAt(20, Hopeless());
  for (int videos = 1; videos <= 3; ++videos) {
    RunOutOfMoves();
    Run("tap freeBtn\nwait 5");
    // Each video gives 3 moves to a board that had none left.
    EXPECT_EQ(Moves(), 3);
    EXPECT_EQ(Single().video_fuhuo_accumulate_num, videos);
  }
  RunOutOfMoves();
  Run("wait 1.5\nexpect no freeBtn\nexpect \"text:Add 15 moves to keep playing!\"");
  EXPECT_EQ(NodeAt("gifts/moves").Get<Image>().picture()->path, "level/moves_15");

  // The event is sent twice to show that one purchase revives once: the moves come to 15, not 30,
  // and the coins stay as they were.
  EventManager::TriggerEvent(events::kHideStarterBtn);
  EventManager::TriggerEvent(events::kHideStarterBtn);
  Run("wait 2\nexpect no FuhuoLayer");
  EXPECT_EQ(Moves(), 15);
  EXPECT_EQ(board().m_funhuoNum, 1);
  EXPECT_EQ(Wallet().coin, 1000);
}

TEST_F(LevelEndTest, AStreakGrowsWithEachWinAndQuittingWarnsBeforeEndingIt) {
  Wallet().removeAds = true;
  // The month's merge season counts as begun and over, so that no boxes fly home before the popups.
  Set("MergeConfigs.start_month", 3);
  // The expected streak trails the wins by one: the win on level 31 leaves it at 0, and the one on
  // level 33 brings it to 2.
  for (const auto& [level, streak] : {std::pair{31, 0}, {32, 1}, {33, 2}}) {
    EnterAt(level, OneMatch());
    AlgorithmValidate::Instance().ImmediateWin();
    Run("until logoSkel\ntap at:360,200\nuntil WinLayer2\nwait 2");
    EXPECT_EQ(Single().winCount, streak);
    if (streak > 0) Run(fmt::format("expect text:{}/3", streak));
  }

  OpenStartPopup(34, LevelSketch::Filled(7, 7));
  Run("tap kuang/card/infoBtn\nwait 2\nexpect no StartLayer\ntap at:360,700\ntap playBtn2");
  AwaitBoard();
  // The streak of 2 gives the new board one of each of these specials at its start.
  for (const char special : {'-', 'F', 'T'}) EXPECT_EQ(CountOnBoard(special), 1) << special;

  SavedProgress().levelFailCount = 1;
  SavedProgress().superball_appear = SavedProgress().superball_open = true;
  OpenQuitPopup();
  // The first tap on quit only turns to the warning panel and the streak still stands; the second
  // tap ends the level and the streak with it.
  Run("tap footer/quitBtn\nwait 0.5\nexpect panel2\nexpect no LoseLayer");
  EXPECT_EQ(Single().winCount, 2);
  Run("tap footer/quitBtn\nuntil LoseLayer 1\nwait 0.5");
  EXPECT_EQ(Single().winCount, 0);
  // One failure was already on record before this loss, and the rate rises to 1; a first loss
  // leaves it at 0.
  EXPECT_EQ(Single().createSpecialRate, 1);
  EXPECT_FALSE(SavedProgress().superball_open);
  Run("tap LoseLayer/bg/closeBtn\nuntil startBtn 5");
}

TEST_F(LevelEndTest, AnOpenQuitPopupCannotLoseALevelThatWasWonBeneathIt) {
  EnterAt(10, OneMatch());
  Single().winCount = 2;
  OpenQuitPopup();
  Run("tap footer/quitBtn");
  // The position is noted while the button still exists, because the win may take the popup away
  // and a tap by name would then find nothing.
  const Vec2 quit = NodeAt("footer/quitBtn").canvas_position();
  AlgorithmValidate::Instance().ImmediateWin();
  driver().Tap(quit);
  Run("wait 0.4\nexpect no LoseLayer\nexpect no QuitLayer");
  EXPECT_EQ(Single().winCount, 2);
}

TEST_F(LevelEndTest, AWinPaysCoinsAndPotionsAndLeadsHome) {
  Single().newday_lv = 2;
  SavedProgress().levelFailCount = 3;
  EnterAt(1, OneMatch().Moves(8));
  MatchRed();
  Run("until logoSkel\ntap at:360,200\nuntil WinLayer2\nwait 0.7\nexpect text:1/5");
  Run("tap at:360,700\nwait 1.5\nexpect no LoadingLayer\nexpect text:2/5\nexpect text:x17");
  EXPECT_EQ(Single().newday_lv, 1);
  EXPECT_EQ(SavedProgress().levelFailCount, 0);

  // The 1017 on the home scene is the starting 1000 plus the 17 shown in the win popup.
  Run("tap at:360,700\nuntil startBtn 5\nwait 5\nexpect text:1017");
  EXPECT_EQ(Global().curLevel, 2);
  EXPECT_EQ(Wallet().potion, 10);
}

TEST_F(LevelEndTest, TheFirstLevelsCountUpToTheNextFeature) {
  struct Case {
    int level;
    const char* date;
    const char* icon;
    // Something to look for on screen, either a node's name such as tick or a label's text such as
    // 1/8.
    const char* end;
  };
  for (const Case& c : {Case{4, "2026-03-03", "animals", "tick"}, Case{5, "2026-03-15", "merge", "text:1/8"},
                        Case{12, "2026-03-16", "icecream", "tick"}}) {
    SCOPED_TRACE(c.level);
    Wallet().curLevel = c.level;
    Run(fmt::format("clock \"{} 12:00:00\"\nopen UI/layer/WinLayer2\nwait 3", c.date));
    EXPECT_TRUE(Visible(std::string("unlockPanel/") + c.icon));
    EXPECT_TRUE(Visible(c.end));
  }
}

TEST_F(LevelEndTest, AHardWinFeedsTheRunningEventsAndAVideoDoublesOnlyItsCoins) {
  int boxes = 0;
  auto& features = LevelPopupFeatures::Instance();
  features.merge_open = features.race_running = [] { return true; };
  features.add_merge_boxes = [&boxes](int added) { boxes += added; };
  features.score_race_win = [](int base) { return 2 * base; };
  Packs().icecream_open = Packs().piggy_open = true;
  Packs().piggy_coin = 3900;
  Single().total_activity_day = 1;
  Wallet().removeAds = true;
  EnterAt(105, OneMatch().Moves(1));
  WinByOneMatch();
  EXPECT_EQ(boxes, 3);
  EXPECT_EQ(Packs().icecream_milk_count, 3);
  EXPECT_EQ(Packs().bigcatch_start_level, 1);
  EXPECT_EQ(TextAt("race/num"), "10");
  EXPECT_EQ(TextAt("piggy/num"), "100");

  Run("tap videoBtn\nuntil LoadingLayer 6");
  // The coins rise by 200, a reward of 100 doubled, while the potions stay at 10.
  EXPECT_EQ(Wallet().coin, 1200);
  EXPECT_EQ(Wallet().potion, 10);
}

TEST_F(LevelEndTest, BothWinPopupsCreditAChampionRoundInPlaceOfPotions) {
  Wallet().curLevel = GameConfig::MaxLevel + 1;
  Wallet().isChampion = true;
  for (const char* popup : {"UI/layer/WinLayer2", "UI/layer/WinLayer"}) {
    Run("home quiet");
    // Both popups change these counters, so each pass sets them again. The 3 earned are doubled to
    // the x6 on show, 7 + 6 makes 13, and the earned count goes back to 0.
    Wallet().championCount = 7;
    Wallet().championGet = 3;
    Global().doubleReward = true;
    Spawn(popup, Global().UIRoot);
    Run("wait 2\nexpect text:x6");
    EXPECT_EQ(Wallet().championCount, 13);
    EXPECT_EQ(Wallet().championGet, 0);
    EXPECT_EQ(Wallet().potion, 0);
  }
}

TEST_F(LevelEndTest, WinningTheHammerLevelGivesThreeAtHomeAndTheBarSellsMore) {
  EnterAt(8, OneMatch());
  WinByOneMatch();
  Run("tap at:360,700\nuntil UnlockBooster 10\ntap okBtn\nwait 3");
  EXPECT_EQ(Wallet().tool_game_1.num, 3);

  // With no hammers left, the tool button leads to the offer to buy, which adds 3.
  Wallet().tool_game_1.num = 0;
  EnterAt(9, OneMatch());
  Run("tap toolBtn1\ntap buyBtn\nwait 0.5\nexpect no BoosterLayer\nexpect toolPanel");
  EXPECT_EQ(Wallet().tool_game_1.num, 3);
}

}  // namespace
}  // namespace orvane
