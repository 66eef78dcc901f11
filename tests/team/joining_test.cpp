/*
 * Drives one player's game at a time against a team server inside the test, and checks who gets
 * into a team and what the server hears of it. The script lines given to Run act on the running
 * game, while TeamNamed, Remote and SameDevice talk to the server directly, so a result can be
 * checked from both ends. Play switches players by starting another game.
 */
#include "tests/team/team_play_test.h"

namespace orvane {
namespace {

using JoiningTest = TeamPlayTest;

TEST_F(JoiningTest, ALevelTooLowIsRefusedUntilTheLeaderLowersTheRequiredLevel) {
  CreateFoxes();
  EXPECT_EQ(TeamNamed("Foxes")["requiredLevel"], 100);

  Play("B");
  Set("GameConfig.walletData.curLevel", JsonValue(99));
  FindFoxes();
  Run("tap TeamInfo/bg/body/infoBg/actions/joinBtn\nuntil \"text:No enough Level!\" 2");
  EXPECT_EQ(Get("UserConfig.userInfo.teamId").AsInt(), 0);

  Play("A");
  Run(R"(home quiet
tap teamTab
tap teamInfoBtn
tap editBtn
tap required/leftBtn
tap saveBtn
wait 2)");
  // One tap moves the level by 50: two taps up in CreateFoxes gave 100, one tap down leaves 50,
  // which level 99 passes.
  EXPECT_EQ(TeamNamed("Foxes")["requiredLevel"], 50);

  Play("B");
  Set("GameConfig.walletData.curLevel", JsonValue(99));
  FindFoxes();
  Run("tap TeamInfo/bg/body/infoBg/actions/joinBtn\nuntil Myteam 5\nwait 1\ntap teamInfoBtn\nwait 2");
  EXPECT_TRUE(Visible("text:2/50"));
  EXPECT_EQ(Get("UserConfig.userInfo.teamId").AsInt(), TeamNamed("Foxes")["id"].get<int>());
  EXPECT_TRUE(Visible("UserItem/card/leader"));
}

TEST_F(JoiningTest, TheChecksBeforeJoiningComeInTheirOrder) {
  const auto team = [this](const std::string& name, const char* type, int level, int members) {
    const RemotePlayer leader = Remote(name + " leader");
    const int id =
        leader.Post("/app/team/save", {{"teamName", name}, {"teamType", type}, {"requiredLevel", level}}).Data()["id"];
    // The leader is already a member, so the count starts at 1: for 50 members, 49 players join.
    for (int member = 1; member < members; ++member) Remote(name + " " + std::to_string(member)).Join(id);
  };
  team("Hawks", "Open", 50, 1);
  team("Moles", "Close", 100, 1);
  team("Voles", "Close", 0, 1);
  team("Crowd", "Open", 0, 50);
  team("Roomy", "Open", 0, 49);

  // Level 40 is below Hawks (50) and Moles (100) and enough for the others. Moles is closed as
  // well, so its message shows that the level is checked before the team type.
  Set("GameConfig.walletData.curLevel", JsonValue(40));
  const struct {
    const char* team;
    const char* refusal;
  } kCases[] = {
      {"Hawks", "No enough Level!"},
      {"Moles", "No enough Level!"},
      {"Voles", "The team is close!"},
      {"Crowd", "Team capacity is full."},
  };
  for (const auto& [name, refusal] : kCases) {
    Run(std::string("home quiet\ntap teamTab\ntap searchTab\ntap keyword\ntype ") + name +
        "\ntap searchBtn\ntap viewBtn\nuntil TeamInfo/bg/body/infoBg/actions/joinBtn 3\nwait 1");
    Run("tap TeamInfo/bg/body/infoBg/actions/joinBtn\nwait 0.5");
    EXPECT_TRUE(Visible(std::string("text:") + refusal)) << name;
    EXPECT_EQ(Get("UserConfig.userInfo.teamId").AsInt(), 0) << name;
  }
  Run("home quiet\ntap teamTab\ntap searchTab\ntap keyword\ntype Roomy\ntap searchBtn\ntap viewBtn\nwait 1");
  Run("tap TeamInfo/bg/body/infoBg/actions/joinBtn\nuntil Myteam 5\nuntil text:Roomy 3");
  EXPECT_EQ(TeamNamed("Roomy")["capacity"], 50);
}

TEST_F(JoiningTest, TheTeamPageTellsTheServerOfAGoldenPassOnce) {
  CreateFoxes();
  const std::string login = Get("UserConfig.userInfo.loginId").AsString();
  EXPECT_EQ(SameDevice(login).Profile()["isGoldenPass"], 0);
  const long posted = Sent("/app/user/update");

  Set("Pass-data.buyGoldPass", JsonValue(true));
  Run("home quiet\ntap teamTab\nwait 1\nhome quiet\ntap teamTab\nwait 1");
  // Two visits after the purchase send one update. SameDevice reaches the server past the proxy,
  // so its own requests do not enter this count.
  EXPECT_EQ(Sent("/app/user/update"), posted + 1);
  EXPECT_EQ(SameDevice(login).Profile()["isGoldenPass"], 1);
}

}  // namespace
}  // namespace orvane
