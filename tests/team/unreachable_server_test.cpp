/*
 * Runs the same walk through the home, team and leaderboard pages once for each way in which a
 * team server can fail. The constructor sets the server's address in the options: either that of a
 * server already gone, or that of a canned one that lets the login and the date succeed and spoils
 * the other answers. The test then checks that no spinner stays and that a level can still be
 * started.
 */
#include <algorithm>
#include <memory>

#include "server/testing/canned_server.h"
#include "tests/support/game_test.h"

namespace orvane {
namespace {

enum class Trouble { kStopped, kErrorStatus, kGarbage, kRefusal, kNoData };

struct TroubleCase {
  const char* name;
  Trouble trouble;
};

// A team server that is down or answers nonsense never holds up the game, and leaves no spinner behind.
class UnreachableServerTest : public GameTest, public testing::WithParamInterface<TroubleCase> {
 protected:
  UnreachableServerTest() {
    if (GetParam().trouble == Trouble::kStopped) {
      options.team_server = CannedServer(CannedServer::Reply{}).origin();  // Gone once made.
      return;
    }
    // The login and the date work, so that the team requests are really sent.
    server_ = std::make_unique<CannedServer>([trouble = GetParam().trouble](const CannedServer::Request& request) {
      if (request.target.ends_with("/app/account/login")) {
        return CannedServer::Reply{.body = R"({"msg":"success","code":0,"data":{"token":"t","expire":0}})"};
      }
      if (request.target.ends_with("/app/common/date")) {
        return CannedServer::Reply{.body = R"({"msg":"success","code":0,"data":"2026-03-03 12:00:00"})"};
      }
      return Answer(trouble);
    });
    options.team_server = server_->origin();
  }

  static CannedServer::Reply Answer(Trouble trouble) {
    switch (trouble) {
      case Trouble::kErrorStatus:
        return {.body = "", .status = 502};
      case Trouble::kGarbage:
        return {.body = "<html>busy</html>"};
      case Trouble::kRefusal:
        return {.body = R"({"msg":"no","code":500,"data":null})"};
      // Reached by kNoData: the code means success, yet the reply has no data field. kStopped
      // never gets here, since the constructor returns before it makes a server for it.
      default:
        return {.body = R"({"msg":"success","code":0})"};
    }
  }

  // Null for kStopped. As a member it goes on answering for the whole test.
  std::unique_ptr<CannedServer> server_;
};

TEST_P(UnreachableServerTest, TheHomeScreenWorksAndTheTeamPagesEndWithoutASpinner) {
  Set("GameConfig.walletData.curLevel", JsonValue(120));
  Run("home quiet\ntap teamTab\nwait 3\nexpect no LoadTeam\nexpect no Myteam\nexpect no TeamTopBar");
  Run("tap rankTab\nwait 3\nexpect no LoadTeam\nexpect BoardTopBg");
  Run("tap homeTab\ntap startBtn\nuntil StartLayer 3");
  if (server_) {
    const auto asked = server_->requests();
    // Proves that the game got past the login and asked for the profile. Without it, a game that
    // sent nothing more would pass as well.
    EXPECT_TRUE(std::ranges::any_of(asked, [](const auto& request) { return request.target.ends_with("/info/me"); }));
  }
}

// The last argument puts the case's name into the test's name, where only letters, digits and
// underscores are allowed, so TroubleCase names must keep to those.
INSTANTIATE_TEST_SUITE_P(Troubles, UnreachableServerTest,
                         testing::Values(TroubleCase{"Stopped", Trouble::kStopped},
                                         TroubleCase{"ErrorStatus", Trouble::kErrorStatus},
                                         TroubleCase{"Garbage", Trouble::kGarbage},
                                         TroubleCase{"Refusal", Trouble::kRefusal},
                                         TroubleCase{"NoData", Trouble::kNoData}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane
