/*
 * Plays the boxing duel, in which the player's points from levels race an opponent whose hits fall
 * due by the clock, also while the game is closed. The cases write the saved duel directly:
 * ownLightGet and userLightNum hold the two totals, curLightGet what the last level earned, and
 * updateLightTime the second at which the next hit lands. StartDuel moves that hit past the end,
 * so a test meets just the hits it arranges. Results are reached by moving the clock or by going
 * home with BoxingFinish queued.
 */
#include "engine/ui/image.h"
#include "events/boxing_duel/boxing_duel_manager.h"
#include "foundation/lives/life_manager.h"
#include "foundation/team/user_manager.h"
#include "tests/events/contest_test.h"

namespace orvane {
namespace {

class BoxingDuelTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    // On a weekday before Friday the duel would not be offered, and BoxingBtn would be missing.
    Run("clock \"2026-03-06 12:00:00\"");  // A Friday.
  }

  /// Leaves the player at home, with an opponent who does not hit back.
  void StartDuel() {
    GoHomeAt(70);
    BoxingDuelManager::Instance().StartDuel();
    // A hit due at kDuelSeconds itself still counts, so the first harmless second is the one after
    // it.
    BoxingDuel().updateLightTime = kDuelSeconds + 1;
  }

  static int UnlimitedSeconds() { return LifeManager::Instance().UnlimitedSecondsLeft(); }
};

TEST_F(BoxingDuelTest, RunsFromFridayToSundayFromLevel70) {
  GoHomeAt(69);
  Run("expect no BoxingBtn");
  Wallet().curLevel = 70;
  // The start popup has to open here by itself, from the queue, so its entry must survive while
  // the others are dropped.
  GoHomeFor(PopLayerName::BoxingFinish);
  Run("until BoxingDuelStart\ntap arena/infoBtn\nuntil rule4\ntap at:360,700\nwait 0.5\nexpect no BoxingDuelGuide");

  StartDuel();
  // The player leads 10 to 0, yet the coins stay at 1000: a result left unclaimed when Sunday ends
  // pays nothing.
  BoxingDuel().ownLightGet = 10;
  Run("clock \"2026-03-08 23:00:00\"\nhome quiet\nexpect text:Finish");
  Run("clock +2h\nhome quiet\nexpect no BoxingBtn\nkill");
  EXPECT_FALSE(BoxingDuel().isOpen);
  Run("clock +4d\nhome quiet\ntap BoxingBtn\nuntil text:Start");
  EXPECT_TRUE(BoxingDuel().isStart);
  EXPECT_EQ(Wallet().coin, 1000);
}

TEST_F(BoxingDuelTest, TheOpponentsTimerLandsTheHitsThatFellDueWhileClosedAsItStarts) {
  StartDuel();
  // The hit is due at second 10 and the clock moves on a minute, so it is overdue at StartTimer.
  // No frame runs before the checks, which makes StartTimer itself land it and set the next one
  // beyond second 60.
  BoxingDuel().updateLightTime = 10;
  BoxingDuelManager::Instance().SaveData();
  Run("restart\nclock +1m");
  BoxingDuelManager::Instance().StartTimer();
  EXPECT_GT(BoxingDuel().userLightNum, 0) << "no hit before the timer's first step";
  EXPECT_GT(BoxingDuel().updateLightTime, 60);
}

TEST_F(BoxingDuelTest, AKnockoutFromALevelsSpareMovesPaysOnceAndRaisesTheStakes) {
  GoHomeAt(70);
  Run("tap BoxingBtn\ntap duelBtn\nuntil lightning");
  EXPECT_EQ(TextAt("BoxingBtn/time/Text"), "30:00");
  TapThroughRewards();
  EXPECT_NEAR(UnlimitedSeconds(), 1800, 10);

  // The win takes one of nine moves, and the eight left over come to 40 points, which lifts 160 to
  // the 200 of a knockout. The stale 7 must be replaced, not added to, or curLightGet would be 47.
  BoxingDuel().ownLightGet = 160;
  BoxingDuel().curLightGet = 7;  // Left from an earlier level.
  MapManager::Instance().Substitute(70, OneMatch().Moves(9).Build());
  Run("expect duelBadge\ntap duelBtn\nuntil StartLayer\nwait 0.5\ntap text:Play\nuntil DuelLoading\nwait 2");
  AwaitBoard();
  WinByOneMatch();
  EXPECT_EQ(BoxingDuel().curLightGet, 40);

  GoHomeFor(PopLayerName::BoxingFinish);
  Run("until lighting2\nexpect text:+40\nuntil text:Claim");
  const int coins = Wallet().coin;
  // The kill comes 0.05 s after the claim, so the 100 coins must be saved with the tap, not when
  // their animation ends.
  Run("expect no BoxingDuelStart/bg/closeBtn\ntap duelBtn\nwait 0.05\nkill\nhome quiet");
  EXPECT_EQ(Wallet().coin, coins + 100);

  // The next duel grants no free time again, so the seconds left may just run down.
  const int lives = UnlimitedSeconds();
  Run("tap BoxingBtn\ntap text:Start\nuntil text:Play\nexpect no Reward");
  EXPECT_EQ(TextAt("userItem/hp/Text"), "240");
  EXPECT_LT(UnlimitedSeconds(), lives);
}

// The fighters of the face-off before a level wear the faces of the two players' avatars, whichever they are.
TEST_F(BoxingDuelTest, TheFaceOffsFightersWearThePlayersOwnAvatars) {
  StartDuel();
  // Two pairs of different avatars catch both a fixed picture and swapped sides.
  for (const auto& [own, opponent] : {std::pair{9, 5}, std::pair{2, 7}}) {
    UserManager::Instance().GetUserInfo().avatar = own;
    BoxingDuel().userAvatar = opponent;
    Run("home quiet\ntap startBtn\nuntil StartLayer\nwait 0.5\ntap text:Play\nuntil DuelLoading");
    EXPECT_EQ(NodeAt("ownItem/fighter/head").Get<Image>().picture()->path, fmt::format("duel/head/{}", own));
    EXPECT_EQ(NodeAt("userItem/fighter/head").Get<Image>().picture()->path, fmt::format("duel/head/{}", opponent));
    Run("wait 3\nhome quiet");
  }
}

TEST_F(BoxingDuelTest, TheFreeLivesSurviveClosingThePopupAtOnce) {
  GoHomeAt(70);
  // The popup closes while the reward is still on show, so the 1800 seconds must have been granted
  // and saved before that.
  Run("tap BoxingBtn\ntap duelBtn\nuntil lightning\ntap BoxingDuelStart/bg/closeBtn\nkill");
  EXPECT_GT(UnlimitedSeconds(), 1790);
}

TEST_F(BoxingDuelTest, OnlyHitsDueWithinTheTimeCountAndATieIsLost) {
  struct Case {
    int dealt;
    int taken;
    int next_hit_at;
    DuelOutcome outcome;
  };
  // 60 to 59 wins while the next hit lies past the end. With that hit due at kDuelSeconds exactly
  // it still lands, and the lead is gone. 60 to 60 loses without a further hit.
  for (const Case& c :
       {Case{60, 59, kDuelSeconds + 1, DuelOutcome::kWon}, Case{60, 59, kDuelSeconds, DuelOutcome::kLost},
        Case{60, 60, kDuelSeconds + 1, DuelOutcome::kLost}}) {
    SCOPED_TRACE(fmt::format("{} to {}, next at {}", c.dealt, c.taken, c.next_hit_at));
    StartDuel();
    BoxingDuel().ownLightGet = c.dealt;
    BoxingDuel().userLightNum = c.taken;
    BoxingDuel().updateLightTime = c.next_hit_at;
    // Saving before the restart makes the outcome depend on the stored totals, and three hours
    // later the duel is past its end.
    BoxingDuelManager::Instance().SaveData();
    Run("restart\nclock +3h\nhome quiet\ntap BoxingBtn\nwait 1.5");
    EXPECT_EQ(BoxingDuel().gameStutas, c.outcome);
    EXPECT_TRUE(Visible(c.outcome == DuelOutcome::kWon ? "youwin" : "youfailed"));
    // Without the reset the next case would start from a duel that already has an outcome.
    BoxingDuelManager::Instance().ResetDuel();
  }
}

TEST_F(BoxingDuelTest, AKnockoutStandsWithEqualTotalsAndTheLastLevelWrapsRound) {
  StartDuel();
  BoxingDuel().level = 10;
  // The level's 200 points bring the player level with the opponent's 200. By totals that would be
  // a tie and so a loss, but the knockout decides first.
  BoxingDuel().userLightNum = BoxingDuel().curLightGet = 200;
  Global().playNext = true;
  GoHomeFor(PopLayerName::BoxingFinish);
  Run("until text:Claim\ntap duelBtn");
  TapThroughRewards();
  Run("until text:Start\ntap BoxingDuelStart/bg/closeBtn");
  // The wallet starts at 1000, so the last level's prize is another 1000.
  EXPECT_EQ(Wallet().coin, 2000);
  EXPECT_EQ(BoxingDuel().level, 0);
}

TEST_F(BoxingDuelTest, BeingKnockedOutShowsTheLossOnceWhereverThePlayerIs) {
  for (const bool popup_open : {false, true}) {
    SCOPED_TRACE(popup_open);
    StartDuel();
    Global().popLayerNum = 0;
    if (popup_open) Run("tap BoxingBtn");
    // At 190, with a hit due at once, the opponent finishes the duel as soon as time runs on.
    BoxingDuel().userLightNum = 190;
    BoxingDuel().updateLightTime = 0;
    Run("until BoxingDuelPanel 3\nuntil text:Continue 6\ntap duelBtn\nuntil text:Start 1");
    Run("tap BoxingDuelStart/bg/closeBtn\nwait 1\nexpect no BoxingDuelStart");
    // An entry left in the queue would show the same loss a second time.
    EXPECT_FALSE(UIPopManager::Instance().IsQueued(PopLayerName::BoxingFinish));
    EXPECT_EQ(BoxingDuel().level, 0);
  }
}

TEST_F(BoxingDuelTest, AKnockoutAtHomeComesBeforeWhatTheQueueStillHolds) {
  StartDuel();
  // TaskLayer stands first, so the knockout has to overtake it. It must also take its own entry
  // out and leave TaskLayer waiting.
  UIPopManager::Instance().popLists = {PopLayerName::TaskLayer, PopLayerName::BoxingFinish};
  Global().popLayerNum = 0;
  BoxingDuel().userLightNum = 190;
  BoxingDuel().updateLightTime = 0;
  Run("until BoxingDuelPanel 3\nuntil text:Continue 6\nexpect no TaskLayer1");
  EXPECT_EQ(UIPopManager::Instance().popLists, std::vector{PopLayerName::TaskLayer});
}

}  // namespace
}  // namespace orvane
