/*
 * Replaces single server replies with well-formed ones whose values cannot be true, and checks
 * what the game then stores. An impossible id makes it refuse the whole reply, while other bad
 * fields are mended one by one. Each test sets up its team or reply before the step that fetches
 * it, and afterwards compares the profile or the coins.
 */
#include <climits>

#include <fmt/format.h>

#include "tests/team/team_play_test.h"

namespace orvane {
namespace {

// A server that answers well-formed replies holding values that cannot be.
class ImpossibleValuesTest : public TeamPlayTest {
 protected:
  static CannedServer::Reply Success(const std::string& data) {
    // Doubled braces are literal ones to fmt, and only the last pair takes `data`. Thus {"id":-7}
    // becomes {"msg":"success","code":0,"data":{"id":-7}}.
    return {.body = fmt::format(R"({{"msg":"success","code":0,"data":{}}})", data)};
  }
  JsonValue Profile() { return Get("UserConfig.userInfo"); }
  int Coins() { return Get("GameConfig.walletData.coin").AsInt(); }
};

TEST_F(ImpossibleValuesTest, AProfileWithAnImpossibleIdIsNotStoredNorKeptAcrossAStart) {
  CreateFoxes();
  // Taken before the reply is replaced, so equality later shows that not one field of it got
  // through.
  const JsonValue before = Profile();
  const int coins = Coins();

  Intercept("/app/user/info/me",
            Success(R"({"id":-1,"teamId":-7,"isLeader":5,"helps":-2147483648,"joinTeamTime":"garbage"})"));
  Run("home quiet\ntap teamTab\nwait 2\nwait 46");
  EXPECT_EQ(Profile(), before);
  // Playing A again checks the stored profile too, not just the one in memory.
  Play("A");
  EXPECT_EQ(Profile(), before);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(ImpossibleValuesTest, AProfileOutOfItsRangesIsStoredMended) {
  CreateFoxes();
  const int id = Profile()["id"].AsInt();
  const int team = Profile()["teamId"].AsInt();
  const int coins = Coins();

  // The id and team are the player's real ones, so the reply is accepted and only its other fields
  // need mending: a leader flag of 5 and the negative helps become 0, and the unreadable time
  // becomes empty.
  Intercept("/app/user/info/me", Success(fmt::format(R"({{"id":{},"teamId":{},"isLeader":5,"helps":-2147483648,)"
                                                     R"("joinTeamTime":"garbage"}})",
                                                     id, team)));
  Run("home quiet\ntap teamTab\nuntil Myteam 3");
  Play("A");
  const JsonValue stored = Profile();
  EXPECT_EQ(stored["id"].AsInt(), id);
  EXPECT_EQ(stored["teamId"].AsInt(), team);
  EXPECT_EQ(stored["isLeader"].AsInt(), 0);
  EXPECT_EQ(stored["helps"].AsInt(), 0);
  EXPECT_EQ(stored["joinTeamTime"].AsString(), "");
  EXPECT_EQ(Coins(), coins);
}

// The server stops a player's count of helps at the largest int, and a help given then leaves it there.
TEST_F(ImpossibleValuesTest, AHelpGivenAtTheLargestCountKeepsIt) {
  FoundFoxesWithB();
  Play("A");
  Run("home quiet\ntap teamTab\nuntil requestBtn\nwait 1\ntap requestBtn\nwait 2");

  Play("B");
  // The count starts at INT_MAX, where adding one more help would overflow an int.
  Intercept("/app/user/info/me", Success(fmt::format(R"({{"id":{},"teamId":{},"helps":{}}})", Profile()["id"].AsInt(),
                                                     Profile()["teamId"].AsInt(), INT_MAX)));
  Run("home quiet\nwait 45\ntap teamTab\nuntil askingItem/helpBtn\ntap askingItem/helpBtn\nwait 2");
  // Shows that the help really was sent; otherwise the unchanged count below would prove nothing.
  EXPECT_EQ(Sent("/app/user/update/helps"), 1);
  EXPECT_EQ(Profile()["helps"].AsInt(), INT_MAX);
}

TEST_F(ImpossibleValuesTest, ATeamCreatedWithAnImpossibleIdIsNeitherJoinedNorPaidFor) {
  // The reply reports success and a plausible name, so the id alone must make the game turn it
  // down.
  Intercept("/app/team/save", Success(R"({"id":-7,"teamName":"Foxes","capacity":1})"));
  CreateFoxes("wait 2\nexpect no Myteam");
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(Profile()["teamId"].AsInt(), 0);
  EXPECT_EQ(Profile()["isLeader"].AsInt(), 0);
}

}  // namespace
}  // namespace orvane
