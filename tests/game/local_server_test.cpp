#include "game/local_server.h"

#include <fstream>

#include "engine/net/http.h"
#include "engine/storage/settings.h"
#include "foundation/team/team_manager.h"
#include "server/team_server.h"
#include "server/testing/remote_player.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

class LocalServerTest : public EngineTest {
 protected:
  std::string ServerDate() {
    std::string date;
    Http::Instance().WaitForReplies();
    TeamManager::Instance().GetNetDate([&](const TeamReply& reply) { date = reply.data().AsString(); });
    Frame();
    return date;
  }

  static RemotePlayer Ann() { return {LocalServer::Instance().server()->origin(), "Ann"}; }
};

TEST_F(LocalServerTest, FollowsTheGamesCalendarAndKeepsItsDataAcrossARestart) {
  ChooseTeamServer("");
  const int team = Ann().CreateTeam("Foxes");
  app().calendar().Set(DateTime(2027, 1, 2, 3, 4, 5));
  EXPECT_EQ(ServerDate(), "2027-01-02 03:04:05");

  Kill();
  ChooseTeamServer("");
  EXPECT_EQ(Ann().Profile()["teamId"], team);
}

TEST_F(LocalServerTest, SetsADamagedDatabaseAside) {
  std::ofstream(data_folder() / "team-server.db") << std::string(4096, 'x');
  ChooseTeamServer("");
  EXPECT_EQ(ServerDate(), "2026-03-03 12:00:00");
  EXPECT_TRUE(std::filesystem::exists(data_folder() / "team-server.db.damaged"));
}

TEST_F(LocalServerTest, StandsInOnlyForAServerWithoutAnAddress) {
  Settings::Override("team_server_url", "http://settings.example/kestrin");
  ChooseTeamServer("http://option.example:8080");
  EXPECT_EQ(TeamManager::Instance().team_address(), "http://option.example:8080/kestrin");
  EXPECT_EQ(TeamManager::Instance().date_address(), "http://option.example:8080/social_app");
  EXPECT_FALSE(LocalServer::Exists());

  Restart();
  Settings::Override("team_server_url", "http://settings.example/kestrin");
  ChooseTeamServer("");
  EXPECT_EQ(TeamManager::Instance().team_address(), "http://settings.example/kestrin");
  EXPECT_EQ(TeamManager::Instance().date_address(), LocalServer::Instance().server()->date_address());
}

}  // namespace
}  // namespace orvane
