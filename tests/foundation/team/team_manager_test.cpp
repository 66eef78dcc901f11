/*
 * Exercises TeamManager, the client of the team server, over HTTP. Tests with CannedServer script
 * the replies and inspect the requests that arrive, to check login order, tokens and logging;
 * tests with TeamServer run the real server, some with a RemotePlayer as a second person. Requests
 * are asynchronous, so a test starts them, lets Settle pass and only then reads the results.
 * TeamManager, UserManager and Http are shared instances, which is why UseServer waits for
 * outstanding replies before it points the client elsewhere.
 */
#include "foundation/team/team_manager.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "foundation/team/user_manager.h"
#include "server/team_server.h"
#include "server/testing/canned_server.h"
#include "server/testing/remote_player.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

using namespace MyTeam;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Serves as the reply to a login and to a profile request alike.
const CannedServer::Reply kWelcome{
    R"({"msg":"success","code":0,"data":{"token":"s3cret","id":42,"name":"Other","loginId":"android_orvane2_7"}})"};

class TeamManagerTest : public EngineTest {
 protected:
  static TeamManager& client() { return TeamManager::Instance(); }
  static UserConfig& profile() { return UserManager::Instance().GetUserConfig(); }

  static void UseServer(const std::string& origin) {
    // A late reply meant for the previous server could otherwise arrive during the next case and
    // call its handlers or change the profile.
    Http::Instance().WaitForReplies();
    client().SetTeamServer(origin);
    client().SetDateServer(origin);
  }
  void LogInTo(const std::string& origin) {
    UseServer(origin);
    client().ContinueNet();
    // ContinueNet only starts the login; the wait lets it and the requests that follow from it
    // finish.
    Settle();
  }
  void Settle() { Wait(0.1); }

  // Runs an operation and gives its reply.
  template <class... Parameters>
  TeamReply Ask(void (TeamManager::*operation)(Parameters...), const auto&... arguments) {
    // Filled by the success handler during Settle, so it must outlive the request. A refusal by
    // the server still arrives as text and is returned, while a call to the failure handler fails
    // the test.
    std::string text;
    (client().*operation)(arguments..., [&](const std::string& reply) { text = reply; }, [] { ADD_FAILURE(); });
    Settle();
    return text;
  }

  static std::vector<std::string> Targets(const CannedServer& server) {
    std::vector<std::string> targets;
    for (const auto& request : server.requests()) targets.push_back(request.method + " " + request.target);
    return targets;
  }
};

TEST_F(TeamManagerTest, OnlyAProfilesFirstLoginIntroducesThePlayer) {
  const CannedServer server(kWelcome);
  // Taken before the login, because the identity contains the clock's ticks, which move on as
  // steps run.
  const std::string identity = fmt::format("android_orvane2_{}_{}", Now().ticks(), Device::Instance().identifier);
  const UserInfo before = profile().userInfo;
  LogInTo(server.origin());
  // The second login works from the stored profile: it repeats the same loginId and sends none of
  // the three requests that introduce the player.
  Kill();
  LogInTo(server.origin());

  ASSERT_THAT(Targets(server), ElementsAre("POST /kestrin/app/account/login", "POST /kestrin/app/user/update",
                                           "POST /kestrin/app/user/update/level", "GET /kestrin/app/user/info/me",
                                           "POST /kestrin/app/account/login"));
  const auto requests = server.requests();
  EXPECT_EQ(requests[0].body, R"({"loginId":")" + identity + R"("})");
  EXPECT_EQ(requests[4].body, requests[0].body);
  EXPECT_EQ(requests[1].body, fmt::format(R"({{"avatar":{},"country":"","name":"{}","frameId":"","banner":"",)"
                                          R"("pendant1":"","pendant2":"","isGoldenPass":0,"versions":0}})",
                                          before.avatar, before.name));
  EXPECT_EQ(requests[2].body, R"({"level":1})");
  // The id from the reply is adopted, but the name "Other" that came with it does not replace the
  // player's own.
  EXPECT_EQ(profile().userInfo.id, 42);
  EXPECT_EQ(profile().userInfo.name, before.name);
  EXPECT_EQ(profile().tokenDate.date(), Now().date());
  // The profile keeps the date of the token but not the token, even right after a login.
  EXPECT_EQ(profile().token, "");
}

TEST_F(TeamManagerTest, AGetWaitsForTheTokenWhileAPostAndTheDateGoWithout) {
  const CannedServer server(kWelcome);
  // Leaves out the introduction, so the server sees only the requests this test is about.
  profile().firstLogin = true;
  // The origin given here already ends in /kestrin/, yet the targets below contain that part once,
  // and the date request has /social_app in its place.
  UseServer(server.origin() + "/kestrin/");
  // Asked before a login has begun, so it has to wait. An unescaped ampersand would end the
  // keyWord value early; é is sent as its two UTF-8 bytes, %C3%A9.
  client().GetTeamListRequest(50, "Red & b\xC3\xA9");
  // Begun in the middle of a step, so that the login is still running at that step's end.
  AppOwner().After(0, [] {
    client().ContinueNet();
    // A second start while the login is running must not send a second login: the list below has
    // only one.
    client().Init();
    client().LeaveTeam();
  });
  Settle();
  client().GetNetDate({});

  ASSERT_THAT(Targets(server), ElementsAre("POST /kestrin/app/account/login", "POST /kestrin/app/user/team/leave",
                                           "GET /kestrin/app/team/list?pageNo=0&limit=50&keyWord=Red%20%26%20b%C3%A9",
                                           "GET /social_app/app/common/date"));
  const auto requests = server.requests();
  // The POST went out while the login was still running, so it has no token. The date request at
  // the end has none either, although the login is done by then.
  EXPECT_EQ(requests[1].token, "");
  EXPECT_EQ(requests[1].body, "");
  EXPECT_EQ(requests[2].token, "s3cret");
  EXPECT_EQ(requests[3].token, "");
  for (const auto& request : requests) EXPECT_EQ(request.content_type, "application/json");
}

TEST_F(TeamManagerTest, ALoginWithoutATokenFailsLaterGetsAndLeavesTheFirstLoginToCome) {
  // Six ways to end up without a token: an empty body, text that is not JSON, JSON cut short, a
  // token that is a number, a refusal, and a good body under status 502.
  const CannedServer::Reply kReplies[] = {{""},
                                          {"<html>\xff"},
                                          {R"({"msg":"success","data":{"token":"abc)"},
                                          {R"({"msg":"success","data":{"token":7}})"},
                                          {R"({"msg":"no","code":500,"data":null})"},
                                          {kWelcome.body, 502}};
  for (const auto& reply : kReplies) {
    SCOPED_TRACE(reply.body);
    const CannedServer server(reply);
    UseServer(server.origin());
    client().ContinueNet();
    int failures = 0;
    // This GET is held back for the token. When the login fails it must fail exactly once without
    // being sent, so the server sees the login alone.
    client().GetUserInfo([](const std::string&) { ADD_FAILURE(); }, [&] { ++failures; });
    Settle();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(profile().firstLogin);
  }
}

TEST_F(TeamManagerTest, AnUnreadableProfileReplyKeepsTheId) {
  // Text that is not JSON, data of the wrong kind, and no data at all. The other requests get a
  // good reply, so only the profile request goes wrong.
  for (const char* body : {"garbage", R"({"msg":"success","data":[1]})", R"({"msg":"success"})"}) {
    const CannedServer server([&](const CannedServer::Request& request) {
      return request.method == "GET" ? CannedServer::Reply{body} : kWelcome;
    });
    // Set back for each body, since a finished first login would leave out the profile request.
    // The four requests counted below include it.
    profile().firstLogin = false;
    profile().userInfo.id = 7;
    LogInTo(server.origin());
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_EQ(profile().userInfo.id, 7) << body;
  }
}

TEST_F(TeamManagerTest, NeverLogsTheTokenOrALoginId) {
  const CannedServer server([](const CannedServer::Request& request) {
    return CannedServer::Reply{kWelcome.body, request.target.ends_with("/leave") ? 500 : 200};
  });
  SetLogLevel(LogLevel::kInfo);
  testing::internal::CaptureStderr();
  LogInTo(server.origin());
  client().LeaveTeam();
  Settle();
  // "Other" proves that the contents of replies are logged at this level, so a missing token was
  // really left out. "android_" begins both the loginId sent and the one in the reply.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr("Other"), HasSubstr("HTTP status 500"),
                                                            Not(HasSubstr("s3cret")), Not(HasSubstr("android_"))));
}

TEST_F(TeamManagerTest, OfflineTheRequestsFailWithoutAnErrorInTheLog) {
  // The switch belongs to the shared Http instance, so it is turned back before the test ends.
  Http::Instance().SetOffline(true);
  SetLogLevel(LogLevel::kInfo);
  testing::internal::CaptureStderr();
  client().ContinueNet();
  bool failed = false;
  client().GetNetDate([](const std::string&) { ADD_FAILURE(); }, [&] { failed = true; });
  // Called without handlers, so a failure that nobody listens for must pass quietly as well.
  client().GetUserInfo();
  Settle();
  Http::Instance().SetOffline(false);
  EXPECT_TRUE(failed);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("error")));
}

// Each request to a server that cannot be reached is told in one line, which names it.
TEST_F(TeamManagerTest, EachRequestToAnUnreachableServerIsOneLineThatNamesIt) {
  // Port 1 on the local machine, where normally nothing listens, so that connections fail.
  UseServer("http://127.0.0.1:1");
  testing::internal::CaptureStderr();
  client().ContinueNet();
  int failures = 0;
  client().GetNetDate({}, [&] { ++failures; });
  client().KickOut(5, {}, [&] { ++failures; });
  client().UpdateLevel(7);
  Settle();
  const std::string log = testing::internal::GetCapturedStderr();

  // Four requests fail but only two were given a failure handler; the login and UpdateLevel show
  // up in the log alone.
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(std::ranges::count(log, '\n'), 4) << log;
  EXPECT_THAT(log, Not(HasSubstr("\n\n")));
  for (const char* path : {"The login failed", "GET http://127.0.0.1:1/social_app/app/common/date",
                           "POST http://127.0.0.1:1/kestrin/app/team/kick_out", "/app/user/update/level"}) {
    EXPECT_THAT(log, HasSubstr(path));
  }
}

TEST_F(TeamManagerTest, ARefusalIsAReplyAndAnErrorStatusAFailure) {
  const TeamServer server({});
  LogInTo(server.origin());
  // This player has joined no team, so the server refuses. Ask would fail the test if the refusal
  // came through the failure handler.
  EXPECT_TRUE(Ask(&TeamManager::KickOut, 5).refused());

  int failures = 0;
  client().RemoveActtractData(7, [](const std::string&) { ADD_FAILURE(); }, [&] { ++failures; });
  // No failure handler is given here: the error status must simply not reach the success handler.
  client().GetActtractList([](const std::string&) { ADD_FAILURE(); });
  Settle();
  EXPECT_EQ(failures, 1);
}

TEST_F(TeamManagerTest, RunsATeamOnTheRealServer) {
  const TeamServer server({});
  LogInTo(server.origin());
  // These four updates are sent without a check of their own; the user list read further down must
  // show their combined effect.
  client().UpdateGoldenPass(1);
  client().UpdateLevel(120);
  client().UpdateChampion(3);
  client().UpdateUserHelps(1);
  const TeamData foxes{.teamName = "Red Foxes", .teamType = "Open"};
  const int team = Ask(&TeamManager::CreateTeamRequest, foxes).Data<TeamData>().value().id;
  client().UpdateTeamInfo(team, {.requiredLevel = 50, .teamType = "Open"});
  const RemotePlayer bob(server.origin(), "Bob");
  bob.Join(team);

  const PlayerInfo best = Ask(&TeamManager::GetUserListRequest, 100).List<PlayerInfo>().value().at(0);
  EXPECT_EQ(std::tie(best.id, best.avatar, best.name),
            std::tie(profile().userInfo.id, profile().userInfo.avatar, profile().userInfo.name));
  EXPECT_EQ(std::tie(best.isGoldenPass, best.level, best.champion, best.helps), std::tuple(1, 120, 3, 1));
  EXPECT_EQ(best.teamName, "Red Foxes");
  // "d Fox" runs across the space in "Red Foxes", so the search has to match the middle of a name
  // and the space has to survive the query string.
  EXPECT_EQ(Ask(&TeamManager::GetTeamListRequest, 50, "d Fox").List<TeamData>().value().at(0).requiredLevel, 50);
  // In this reply capacity is the number of members: the player and Bob.
  EXPECT_EQ(Ask(&TeamManager::GetLessFiftyRequest).List<TeamData>().value().at(0).capacity, 2);

  client().KickOut(bob.id);
  EXPECT_EQ(Ask(&TeamManager::GetTeamUserList, team).List<UserInfo>().value().size(), 1u);
  client().LeaveTeam();
  // With Bob removed and the player gone, the team has no members left. Asking for it then
  // succeeds with null data and does not count as a failure.
  const TeamReply gone = Ask(&TeamManager::GetTeamInfo, team);
  EXPECT_TRUE(gone.success() && gone.data().IsNull());
}

TEST_F(TeamManagerTest, UsesTheFeedOnTheRealServer) {
  const TeamServer server({});
  const RemotePlayer bob(server.origin(), "Bob");
  const int team = bob.CreateTeam("Owls");
  LogInTo(server.origin());
  EXPECT_NE(Ask(&TeamManager::UserJoinTeam, JoinTeamInfo{team}).Data<UserInfo>().value().joinTeamTime, "");

  // The letters outside ASCII and the quotation marks must survive being packed into JSON and read
  // back.
  client().SaveChatInfo({{.teamId = team}, "Gr\xC3\xBC\xC3\x9F \"dich\""});
  client().CreateOrderInfo("dream_pass");
  // Here Bob asks and the player gives; further down the player asks for lives and Bob helps, so
  // that exchange is covered from both sides.
  client().SetLivesHelp(bob.AskForLives(team));
  client().SendCard(bob.AskForCard(team, "10001"));
  EXPECT_EQ(Ask(&TeamManager::GetTeamChatList, team).List<ChatInfo>().value().at(0).descn,
            "Gr\xC3\xBC\xC3\x9F \"dich\"");
  EXPECT_EQ(Ask(&TeamManager::GetTeamOrderList, team).List<OrderInfo>().value().at(0).remark, "dream_pass");
  EXPECT_EQ(Ask(&TeamManager::GetTeamLivesList, team).List<LivesInfo>().value().at(0).helpCount, 1);
  // The card holds the giver's id as text, while the profile holds it as a number.
  EXPECT_EQ(Ask(&TeamManager::GetTeamCardList, team).List<TeamCardInfo>().value().at(0).toUserId,
            std::to_string(profile().userInfo.id));

  const int lives = Ask(&TeamManager::SaveLivesInfo, LivesInfo{{.teamId = team}}).Data<LivesInfo>().value().id;
  bob.Post(fmt::format("/app/lives/{}/help", lives));
  // Bob's help never passed through this client, so his name can only have come from the server.
  EXPECT_EQ(Ask(&TeamManager::GetLivesHelps, lives).List<HelpInfo>().value().at(0).userName, "Bob");
  EXPECT_TRUE(Ask(&TeamManager::DeleteLives, lives).success());

  // The id in the server's reply is what finds and deletes the request afterwards, so a wrong one
  // would fail both calls below.
  const int card = Ask(&TeamManager::RequestCard, "30007", team).Data<TeamCardInfo>().value().id;
  EXPECT_EQ(Ask(&TeamManager::GetCardInfoById, card).Data<TeamCardInfo>().value().cardId, "30007");
  EXPECT_TRUE(Ask(&TeamManager::DeleteCard, card).success());
}

}  // namespace
}  // namespace orvane
