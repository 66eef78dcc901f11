/*
 * Drives the sky race through its screens with scripted taps, and writes scores and stages
 * straight into the saved race where playing for them would take too long. Most tests call
 * StartStage first, because a race has to be open before its opponents, goal and score can be set.
 * The outcome is then settled by a home visit or a tap on a race screen, and read back from
 * SkyRace(), the wallet and the recorded card packs. Wallet sums are written as the opening 1000
 * coins plus each payment.
 */
#include "events/event_week.h"
#include "events/sky_race/sky_race_manager.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/lives/life_manager.h"
#include "tests/events/contest_test.h"

namespace orvane {
namespace {

class SkyRaceTest : public ContestTest {
 protected:
  static SkyRaceManager& manager() { return SkyRaceManager::Instance(); }

  // The stage is written after home is entered and before the start button is tapped, so the race
  // opens with that stage's goal: 100 for stage 0, 300 for stage 9.
  void StartStage(int stage = 0) {
    GoHomeAt(36);
    SkyRace().stage = stage;
    Run("tap RaceBtn\ntap raceStartBtn\nuntil SkyRace 2\nhome quiet");
    CardPackHook::Instance().open = [this](Node&, int pack, const Callback& on_closed) -> Handle<Node> {
      packs.push_back(pack);
      if (on_closed) on_closed();
      return {};
    };
  }

  /// The first `count` opponents reach the finish.
  static void FinishOpponents(int count) {
    // EndCount belongs to the open race, so this has to follow StartStage.
    for (int i = 0; i < count; ++i) SkyRace().userLists[i].score = SkyRace().EndCount;
  }

  std::vector<int> packs;
};

TEST(EventWeekTest, CountsDownToMondayAndWrapsRound) {
  // 2 March 2026 is a Monday, and its midnight opens a full week instead of ending one at 0.
  EXPECT_EQ(SecondsLeftInEventWeek({2026, 3, 2}), 7 * kSecondsPerDay);
  // Tuesday 10:30 leaves 13.5 hours of that day, 48600 s, and the five days from Wednesday to
  // Sunday.
  EXPECT_EQ(SecondsLeftInEventWeek({2026, 3, 3, 10, 30}), 5 * kSecondsPerDay + 48600);
  EXPECT_EQ(SecondsLeftInEventWeek({2026, 3, 8, 23, 59, 59}), 1);
}

TEST_F(SkyRaceTest, IsOfferedFromLevel36AndStartsWithFreeLives) {
  GoHomeAt(35);
  Run("expect no RaceBtn");
  Wallet().curLevel = 36;
  GoHomeFor(PopLayerName::SkyRace);
  Run("until RaceStartLayer\ntap prizeBtn\nuntil showBoxes 1\ntap raceStartBtn\nwait 1.2\nexpect no SkyRace");
  // Starting grants half an hour of unlimited lives; the margin of 3 s covers what the script
  // waits after the tap.
  EXPECT_NEAR(LifeManager::Instance().UnlimitedSecondsLeft(), 1800, 3);
  Run("until SkyRace 0.4\nwait 0.5\nexpect no RaceStartLayer\nexpect \"text:Stage 0/10\"");
  EXPECT_EQ(TextAt("goal/count/Text"), "100");
  Run("tap mapBtn\ntap box1\nuntil text:x50 1\ntap RaceMap/bg/header/closeBtn\nuntil SkyRace 1");
}

TEST_F(SkyRaceTest, AStreakMultipliesWinsUntilALevelIsLost) {
  StartStage();
  // Each win is worth 1 here, so the steps between the totals are the multipliers themselves: 1,
  // 2, 3, 5 and 10.
  for (const int total : {1, 3, 6, 11, 21}) {
    manager().OwnWinLevel(1);
    EXPECT_EQ(SkyRace().score, total);
  }
  // A lost level has to come between the wins to put the multiplier back to 1; otherwise the next
  // win would add 10.
  EnterAt(36, Hopeless());
  MatchRed();
  Run("until FuhuoLayer\nwait 0.5");
  while (!Visible("LoseLayer")) Run("tap FuhuoLayer/bg/closeBtn\nwait 1");

  EnterAt(36, OneMatch());
  WinByOneMatch();
  EXPECT_EQ(SkyRace().score, 22);
  Run("home\nuntil RaceBtn/Image");
  // The button shows what the last win added, not the score of 22.
  EXPECT_EQ(TextAt("RaceBtn/Image/Text"), "+1");

  // The win after the loss was the first of a new streak, so these four count 2, 3, 5 and 10
  // times: 22 + 10 + 15 + 25 + 50 = 122. The score stops at the goal of 100, while total_score
  // keeps the surplus.
  for (int i = 0; i < 4; ++i) manager().OwnWinLevel(5);
  EXPECT_EQ(SkyRace().score, 100);
  EXPECT_EQ(SkyRace().total_score, 122);
}

TEST_F(SkyRaceTest, FinishingPaysThePlaceAndTheBoxAndLeadsToTheNextStage) {
  StartStage();
  // No opponent has finished, so reaching the goal of 100 gives first place.
  SkyRace().score = 100;
  Global().playNext = true;
  GoHomeFor(PopLayerName::SkyRace2);
  Run("until \"text:Congratulations! You finished First place!\"\ntap text:Claim");
  TapThroughRewards();
  EXPECT_EQ(packs, std::vector{3});
  // The map opened by a claim has no close button, so the box must be taken before going on. The
  // wait lets the car come to rest on box1.
  Run("until RaceMap\nexpect no RaceMap/bg/header/closeBtn\nuntil claimBtn\nwait 0.5");
  EXPECT_LT(glm::distance(NodeAt("Content/car").position(), NodeAt("box1").position()), 1);
  Run("tap claimBtn");
  TapThroughRewards();
  // First place pays 200 coins besides pack 3, and the box of stage 0 pays 50.
  EXPECT_EQ(Wallet().coin, 1000 + 200 + 50);
  Run("until \"text:Stage 1/10\"\ntap raceStartBtn\nuntil SkyRace 2\nwait 0.1");
  EXPECT_EQ(TextAt("goal/count/Text"), "150");
}

TEST_F(SkyRaceTest, QuittingRightAfterTheClaimNeitherRepeatsNorLosesAnything) {
  StartStage(9);
  EXPECT_EQ(SkyRace().EndCount, 300);
  SkyRace().score = 300;
  FinishOpponents(2);
  // The app is killed 0.05 s after the screen closes, with no reward tapped through. Both payments
  // must therefore be in the save by then: 60 for third place and 1000 for the box.
  Run("tap RaceBtn\nuntil text:Claim\ntap SkyRace/bg/header/closeBtn\nwait 0.05");
  EXPECT_FALSE(SkyRace().isAppear);
  Run("kill\nhome quiet\nexpect no RaceBtn");
  EXPECT_EQ(Wallet().coin, 1000 + 60 + 1000);
  EXPECT_EQ(SkyRace().stage, 10);
}

TEST_F(SkyRaceTest, AFinishedOpponentInFourthPlaceEndsTheStageAndAnOfferedClaimStillPays) {
  StartStage();
  FinishOpponents(2);
  SkyRace().score = 100;
  Run("tap startBtn\nuntil EndSkyRaceOwn\nwait 1\nhome quiet");
  EXPECT_TRUE(SkyRace().isOpen);  // Third, behind the two.

  // The third opponent finishes after the player, in fourth place: four have finished, so the stage ends while the
  // screen still offers the player's place.
  SkyRace().userLists[2].score = 100;
  Run("tap RaceBtn\nuntil \"text:Congratulations! You finished Third place! \"\nwait 2.5");
  EXPECT_FALSE(SkyRace().isOpen);
  // The race is closed but the stage has not moved on; it becomes 1 only in the course of the
  // claim below.
  EXPECT_EQ(SkyRace().stage, 0);
  Run("tap text:Claim");
  TapThroughRewards();
  EXPECT_EQ(packs, std::vector{1});
  Run("until claimBtn\nwait 0.5\ntap claimBtn");
  TapThroughRewards();
  EXPECT_EQ(SkyRace().stage, 1);
  EXPECT_EQ(Wallet().coin, 1000 + 60 + 50);
}

TEST_F(SkyRaceTest, AStageIsLostWhenFourOpponentsFinishFirst) {
  StartStage();
  FinishOpponents(4);
  Run("home quiet\ntap startBtn\nuntil EndSkyRaceUser\nwait 2.5");
  EXPECT_FALSE(SkyRace().isOpen);  // Seen on the level start popup, where no screen offers a place.
  Run("home quiet\ntap startBtn\ntap RaceBeginPanel/raceStartBtn\nuntil SkyRace 2\nwait 0.5\nexpect no StartLayer");
  // One short of the goal, so no place is offered and the stage is simply lost.
  SkyRace().score = 99;
  FinishOpponents(4);
  Run("home quiet\ntap RaceBtn\nuntil EndSkyRaceUser\nwait 1\nexpect no text:Claim\nkill");
  EXPECT_FALSE(SkyRace().isOpen);
  EXPECT_EQ(SkyRace().stage, 0);
  EXPECT_EQ(Wallet().coin, 1000);
}

TEST_F(SkyRaceTest, OpponentsCatchUpAtHomeAndMondayStartsAfresh) {
  StartStage(2);
  // The reference is read again after each home visit, so it relies on the opponents staying where
  // they are in memory.
  const SkyRaceUserInfo& opponent = *manager().GetSkyRaceUserInfo(10001);
  // The 650 s that follow are ten times this interval, and the score gained comes out as a
  // multiple of ten.
  SkyRace().userLists[0].sepTime = 65;
  Run("clock +650s\nwait 1");
  // Time alone changes nothing; the catching up happens on entering home.
  EXPECT_EQ(opponent.score, 0);
  Run("home quiet");
  const int score = opponent.score;
  EXPECT_TRUE(score >= 10 && score <= 50 && score % 10 == 0) << score;
  // Ten seconds are less than the interval of 65, so this visit adds no score.
  Run("clock +10s\nhome quiet");
  EXPECT_EQ(opponent.score, score);

  SkyRace().shop_is_buy = true;
  // This is the last hour of Sunday. Days have gone by, yet the opponent stops at the goal of
  // stage 2, which is 200. Two more hours lead into Monday.
  Run("clock \"2026-03-08 23:00:00\"\nhome quiet");
  EXPECT_EQ(opponent.score, 200);
  Run("clock +2h\nhome quiet");
  EXPECT_FALSE(SkyRace().isOpen || SkyRace().shop_is_buy);
  EXPECT_EQ(SkyRace().stage, 0);
}

TEST_F(SkyRaceTest, ThePassPaysAReachedRowOnceAndRemembersIt) {
  StartStage();
  // 60 lies between the rows: row20 is reached and asks for the purchase, row100 is still locked.
  SkyRace().total_score = 60;
  Run("tap RaceBtn\ntap SkyRace/bg/header/closeBtn\nuntil RaceBuyLayer 1");
  Run("tap row100\nuntil \"text:Collect flags to unlock!\" 1");
  Run("tap row20\nuntil \"text:Buy now to claim this reward!\" 1");
  Run("tap buy/buyBtn\nuntil purchased 1\ntap row20\nwait 1.5");
  Node& rows = NodeAt("row50").parent();
  // A claimed row moves behind its siblings, and the same order has to come back after the
  // restart.
  EXPECT_EQ(rows.children().back()->name(), "row20");

  Run("kill\nhome quiet\ntap RaceBtn\ntap SkyRace/bg/body/dock/shopBtn\ntap row20\nexpect row20/card/gou");
  EXPECT_EQ(NodeAt("row20").parent().children().back()->name(), "row20");
  // The second tap on row20 added nothing to the 300 gained before.
  EXPECT_EQ(Wallet().coin, 1300);
}

TEST_F(SkyRaceTest, ClosingThePassDuringAClaimStillOpensItsCardPack) {
  StartStage();
  SkyRace().total_score = 800;
  SkyRace().shop_is_buy = true;
  Run("tap RaceBtn\ntap dock/shopBtn\ntap row800\ntap RaceBuyLayer/bg/header/closeBtn");
  // The pack opens some time after the tap, when the layer is already closing, so its opening must
  // not depend on the layer staying there.
  EXPECT_TRUE(packs.empty());
  Wait(1.5);
  EXPECT_EQ(packs, std::vector{2});
}

}  // namespace
}  // namespace orvane
