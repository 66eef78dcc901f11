/*
 * Checks what one member's action does to another: a pass bought by A pays B, and a removal by A
 * sends B out of the team. Both tests begin with A and B in one team and switch players between
 * steps. The order matters, since B's screens show what A did earlier.
 */
#include "engine/ui/rounded_box.h"
#include "team/shared/team_look.h"
#include "tests/team/team_play_test.h"

namespace orvane {
namespace {

using GiftsAndRemovalTest = TeamPlayTest;

TEST_F(GiftsAndRemovalTest, AGoldenPassBoughtInTheTeamGivesEachMemberFiftyCoinsOnce) {
  FoundFoxesWithB();

  Play("A");
  Run("wait 2\nhome quiet\ntap passBtn\ntap activeBtn\ntap payBtn\nwait 2");

  Play("B");
  Run("home quiet\ntap teamTab\nuntil DreamPassOrderItem/claimBtn 3");
  // Read once the claim button is there and before it is tapped, so the difference of 50 comes
  // from the claim alone.
  const int coins = Get("GameConfig.walletData.coin").AsInt();
  Run("tap DreamPassOrderItem/claimBtn\nwait 3\nexpect sound reward2\nexpect no DreamPassOrderItem/claimBtn");
  EXPECT_EQ(Get("GameConfig.walletData.coin").AsInt(), coins + 50);

  // After a restart the claimed state can no longer come from the running game's memory, so this
  // shows that the gift stays claimed.
  Run("restart\nhome quiet\ntap teamTab\nuntil DreamPassOrderItem 3\nwait 1");
  EXPECT_FALSE(Visible("DreamPassOrderItem/claimBtn"));
  EXPECT_TRUE(Visible("DreamPassOrderItem/claimed"));
  EXPECT_EQ(Get("GameConfig.walletData.coin").AsInt(), coins + 50);
}

TEST_F(GiftsAndRemovalTest, ARemovedMemberSeesTheCreatePanelAndFindsTheTeamOnTheLeaderboard) {
  FoundFoxesWithB();

  Play("A");
  // Kept while A is playing, because the second removal is posted in A's name during B's session.
  const std::string leader = Get("UserConfig.userInfo.loginId").AsString();
  // The second member row is B's; the leader's own row takes no tap.
  Run(R"(home quiet
tap teamTab
tap teamInfoBtn
wait 1
tap at:360,775
tap KickTeam/viewBtn
tap KickLayer/bg/footer/yesBtn
wait 2
expect no TeamInfo)");
  // One member is left: A.
  EXPECT_EQ(TeamNamed("Foxes")["capacity"], 1);

  // B joins again, and is removed while looking at the feed.
  Play("B");
  FindFoxes();
  Run("tap TeamInfo/bg/body/infoBg/actions/joinBtn\nuntil Myteam 5\nwait 2");
  // Posting directly removes B without leaving B's game, so the feed has to notice by itself
  // during the wait.
  SameDevice(leader).Post("/app/team/kick_out", {{"kickOutUserId", Get("UserConfig.userInfo.id").AsInt()}}).Data();
  Run("wait 45\nexpect no Myteam\nexpect createBtn");
  EXPECT_EQ(Get("UserConfig.userInfo.teamId").AsInt(), 0);

  Run("tap rankTab\nuntil PlayerItem 3");
  // Both are at level 1 on the server, so A comes first and B second.
  const auto rows = NodeAt("PlayerItem").parent().children();
  // An assertion that ends the test here, as the next lines index the first two rows.
  ASSERT_GE(rows.size(), 2u);
  // The player's own row is told by its rim width, so the first row must lack it and the second,
  // B's, must have it.
  EXPECT_NE(rows[0]->Get<RoundedBox>().style().rim_width, team_look::kOwnCard.rim_width);
  EXPECT_EQ(rows[1]->Get<RoundedBox>().style().rim_width, team_look::kOwnCard.rim_width);
  Run("tap teamsTab\nuntil BoardTeamItem 3\ntap BoardTeamItem\ntap ViewTeam/viewBtn\nuntil TeamInfo 3\nwait 1");
  EXPECT_TRUE(Visible("text:1/50"));
  EXPECT_TRUE(Visible("text:Foxes"));
}

}  // namespace
}  // namespace orvane
