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
  EXPECT_EQ(TeamNamed("Foxes")["requiredLevel"], 50);

  Play("B");
  Set("GameConfig.walletData.curLevel", JsonValue(99));
  FindFoxes();
  Run("tap TeamInfo/bg/body/infoBg/actions/joinBtn\nuntil Myteam 5\nwait 1\ntap teamInfoBtn\nwait 2");
  EXPECT_TRUE(Visible("text:2/50"));
  EXPECT_EQ(Get("UserConfig.userInfo.teamId").AsInt(), TeamNamed("Foxes")["id"].get<int>());
  EXPECT_TRUE(Visible("UserItem/card/leader"));
}

}  // namespace
}  // namespace orvane
