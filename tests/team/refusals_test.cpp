/*
 * Makes single requests of the team pages fail or be refused, and checks that the game keeps its
 * state, shows no lasting spinner and can try again. The games reach the server through the
 * fixture's proxy, where Intercept puts a canned reply in place of the real answer for paths
 * holding the given text. TeamNamed asks the server itself, so it tells whether a failed action
 * changed anything there. An interception stays until StopIntercepting, which has to come before
 * another reply for the same path.
 */
#include "tests/team/team_play_test.h"

namespace orvane {
namespace {

// The inner quotes belong to the script: they keep a text with spaces together as one argument.
constexpr const char* kNetworkTip = "\"text:Network request failed. Please try again later!\"";

class RefusalsTest : public TeamPlayTest {
 protected:
  void OpenFeed() { Run("home quiet\ntap teamTab\nuntil messageBtn 3\nwait 1"); }
  void SendChat(const std::string& text) {
    Run("tap messageBtn\ntap chatInput\ntype " + text + "\ntap sendBtn\nwait 1");
  }
  int TeamId() { return Get("UserConfig.userInfo.teamId").AsInt(); }
};

TEST_F(RefusalsTest, AChatLineThatFailsOrIsRefusedAddsNoRowAndLeavesTheButtonUsable) {
  CreateFoxes();
  OpenFeed();

  Intercept("/app/chat/save", kNetworkFailure);
  SendChat("hello");
  Run(std::string("expect ") + kNetworkTip + "\nexpect no chatItem_own\ntap GuidePanel");

  // Pass answers with the first interception that matches, so without this the network failure
  // would go on answering and the refusal would never be seen.
  StopIntercepting();
  Intercept("/app/chat/save", kRefusal);
  SendChat("again");
  Run("expect no chatItem_own\nwait 3");

  StopIntercepting();
  SendChat("third");
  Run("expect chatItem_own\nexpect text:third");
  EXPECT_TRUE(NodeAt("messageBtn").Get<Button>().enabled());
  // Intercepted requests count too: one failed, one was refused and one was answered.
  EXPECT_EQ(Sent("/app/chat/save"), 3);
}

TEST_F(RefusalsTest, ARefusedEditKeepsItsPopupAndASavedEditIsWhatTheNextEditShows) {
  CreateFoxes();
  OpenFeed();
  Run("tap teamInfoBtn\ntap editBtn");

  Intercept("/app/team/update", kRefusal);
  Run("tap required/leftBtn\ntap saveBtn\nwait 1\nexpect TeamEdit\nexpect no LoadTeam");
  StopIntercepting();
  Intercept("/app/team/update", kNetworkFailure);
  // The level is not changed again: the popup must still hold the 50 chosen before the refusal,
  // since the last save below stores it without another tap on leftBtn.
  Run("tap saveBtn\nwait 1\nexpect TeamEdit\nexpect no LoadTeam");
  Run(std::string("expect ") + kNetworkTip + "\ntap GuidePanel");
  EXPECT_EQ(TeamNamed("Foxes")["requiredLevel"], 100);

  StopIntercepting();
  Run("wait 2\ntap saveBtn\nwait 1\nexpect no TeamEdit");
  EXPECT_EQ(TeamNamed("Foxes")["requiredLevel"], 50);
  Run("tap editBtn\nwait 0.5");
  EXPECT_EQ(TextOf("required", "TeamEdit"), "50");
}

TEST_F(RefusalsTest, ALeaveThatFailsOrIsRefusedKeepsTheTeam) {
  CreateFoxes();
  OpenFeed();
  const int team = TeamId();
  for (const CannedServer::Reply& trouble : {kRefusal, kNetworkFailure}) {
    StopIntercepting();
    Intercept("/app/user/team/leave", trouble);
    Run("tap teamInfoBtn\ntap leaveBtn\ntap QuitTeam/bg/footer/yesBtn\nwait 1\nexpect QuitTeam\nexpect Myteam");
    EXPECT_EQ(TeamId(), team);
    // Both popups are closed so that the next pass finds teamInfoBtn free to tap.
    Run("tap QuitTeam/bg/closeBtn\nwait 1\ntap TeamInfo/bg/titlebg/closeBtn\nwait 1");
  }
  // The server's capacity is the number of members, here still 1, because neither leave got
  // through to it.
  EXPECT_EQ(TeamNamed("Foxes")["capacity"], 1);
}

TEST_F(RefusalsTest, ASwitchConfirmedTwiceLeavesAndJoinsOnce) {
  const RemotePlayer cat = Remote("Cat");
  const int owls =
      cat.Post("/app/team/save", {{"teamName", "Owls"}, {"teamType", "Open"}, {"requiredLevel", 0}}).Data()["id"];
  CreateFoxes();
  // The feed keeps the team's name and logo, which the switch shows of the team being left.
  Run("home quiet\ntap teamTab\nuntil messageBtn 3\nwait 1");
  Run("tap rankTab\ntap teamsTab\nuntil \"text:Owls\" 3\ntap \"text:Owls\"\ntap ViewTeam/viewBtn\nuntil TeamInfo "
      "3\nwait 1");
  Run("tap TeamInfo/bg/body/infoBg/actions/joinBtn\nuntil LevelTeam 3\nexpect text:Foxes\nexpect text:Owls\nwait 1");

  // Both come before the leave is answered.
  TapTwiceInOneFrame("LevelTeam/bg/footer/yesBtn");
  Run("until Myteam 5\nwait 2");
  EXPECT_EQ(Sent("/app/user/team/leave"), 1);
  // This path is the join. Cat founded the Owls under /app/team/save, which does not contain it,
  // and did so past the proxy.
  EXPECT_EQ(Sent("/app/user/team/save"), 1);
  EXPECT_EQ(TeamId(), owls);
  EXPECT_EQ(TeamNamed("Owls")["capacity"], 2);
}

TEST_F(RefusalsTest, ARefusedTeamOrProfileReplyIsNoSignThatTheTeamIsGone) {
  CreateFoxes();
  const int team = TeamId();

  Intercept("/app/team/info/", kRefusal);
  Run("home quiet\ntap teamTab\nwait 2\nexpect Myteam\nexpect no LoadTeam");
  EXPECT_EQ(TeamId(), team);

  StopIntercepting();
  Run("home quiet\ntap teamTab\nuntil messageBtn 3\nwait 1");
  Intercept("/app/user/info/me", kRefusal);
  // The profile is asked for repeatedly while the feed is open, so this wait lets several refusals
  // arrive. The count below covers the whole test, hence a lower bound.
  Run("wait 46\nexpect Myteam");
  EXPECT_EQ(TeamId(), team);
  EXPECT_GE(Sent("/app/user/info/me"), 3);
}

// Not JSON at all, unlike kRefusal, which is well formed and carries an error code.
const CannedServer::Reply kGarbage{.body = "<html>busy</html>"};

TEST_F(RefusalsTest, AFailedListRequestOfTheFindingPanelsLeavesNoSpinner) {
  CreateFoxes();
  Play("B");
  Set("GameConfig.walletData.curLevel", JsonValue(120));
  for (const CannedServer::Reply& trouble : {kNetworkFailure, kRefusal, kGarbage}) {
    StopIntercepting();
    Intercept("/app/team/random/less/fifty", trouble);
    Intercept("/app/team/list", trouble);
    Run("home quiet\ntap teamTab\nuntil JoinPanel 3\nwait 1\nexpect no LoadTeam\nexpect no viewBtn");
    Run("tap searchTab\ntap keyword\ntype Fox\ntap searchBtn\nwait 1\nexpect no LoadTeam\nexpect no viewBtn");
    Run("tap showBtn\nwait 1\nexpect no LoadTeam\nexpect no viewBtn");
    Run("tap joinTab\nwait 1\nexpect no LoadTeam");
  }
  StopIntercepting();
  // With the real server back, a search finds the Foxes, so the empty lists above came from the
  // replies and not from a lack of teams.
  Run("tap searchTab\ntap searchBtn\nwait 1\nexpect viewBtn");
}

TEST_F(RefusalsTest, AFailedRequestOfTheTeamsOwnScreensLeavesNoSpinner) {
  CreateFoxes();
  for (const CannedServer::Reply& trouble : {kNetworkFailure, kRefusal, kGarbage}) {
    StopIntercepting();
    Intercept("/app/user/teams/list", trouble);
    Intercept("/app/chat/list/", trouble);
    Run("home quiet\ntap teamTab\nuntil messageBtn 3\nwait 1\nexpect no LoadTeam");
    Run("tap teamInfoBtn\nwait 1\nexpect no LoadTeam\nexpect no UserItem\ntap TeamInfo/bg/titlebg/closeBtn\nwait 1");

    // The lists are answered again from here, so the page now meets trouble only in the request
    // for the team itself.
    StopIntercepting();
    Intercept("/app/team/info/", trouble);
    Run("home quiet\ntap teamTab\nwait 2\nexpect no LoadTeam\nexpect Myteam");
  }
}

}  // namespace
}  // namespace orvane
