#include "game/local_server.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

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

// Its header and schema are whole, so it opens, but each request that reaches the later pages would fail.
TEST_F(LocalServerTest, SetsAsideADatabaseDamagedPastItsFirstPages) {
  const std::filesystem::path database = data_folder() / "team-server.db";
  {
    const TeamServer earlier({.database = database});
    for (int i = 0; i < 40; ++i) RemotePlayer(earlier.origin(), "Player " + std::to_string(i)).CreateTeam("Foxes");
  }
  ASSERT_GT(std::filesystem::file_size(database), 5 * 4096u);
  std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(8192);
  file << std::string(4096, '\x7f');
  file.close();

  ChooseTeamServer("");
  EXPECT_TRUE(std::filesystem::exists(data_folder() / "team-server.db.damaged"));
  EXPECT_TRUE(Ann().CreateTeam("Foxes") > 0);
}

// The folder that the player chose may be reached through a link: only the files in it must not be links.
TEST_F(LocalServerTest, KeepsItsDataInAFolderReachedThroughALink) {
  const std::filesystem::path chosen = data_folder();
  const auto start_in = [&](const char* folder) {
    options_.data_folder = chosen / folder;
    Restart();
    options_.data_folder = chosen;  // The app keeps its own, and this one is removed at the end.
    ChooseTeamServer("");
    return LocalServer::Instance().server() != nullptr;
  };
  std::filesystem::create_directory(chosen / "real");
  std::filesystem::create_directory_symlink(chosen / "real", chosen / "via");
  ASSERT_TRUE(start_in("via/d"));
  const int team = Ann().CreateTeam("Foxes");
  EXPECT_TRUE(std::filesystem::is_regular_file(chosen / "real/d/team-server.db"));

  ASSERT_TRUE(start_in("real/d"));
  EXPECT_EQ(Ann().Profile()["teamId"], team);
}

// A server that cannot start, as on a full disk, is told of once; the team requests then fail at once and unsent,
// each to its caller, with no line of their own.
TEST_F(LocalServerTest, AServerThatCannotStartIsToldOfOnceAndTheRequestsFailQuietly) {
  std::filesystem::create_directory(data_folder() / "team-server.db");  // No database can be made here.
  testing::internal::CaptureStderr();
  ChooseTeamServer("");
  TeamManager& client = TeamManager::Instance();
  client.ContinueNet();
  int failures = 0;
  const Callback failed = [&] { ++failures; };
  for (int round = 0; round < 3; ++round) {
    client.GetNetDate({}, failed);
    client.GetUserInfo({}, failed);
    client.GetTeamListRequest(50, "", {}, failed);
    client.CreateTeamRequest({.teamName = "Foxes"}, {}, failed);
    client.UpdateLevel(5);
  }
  Wait(0.1);
  const std::string log = testing::internal::GetCapturedStderr();

  EXPECT_FALSE(LocalServer::Instance().server());
  EXPECT_EQ(failures, 12);
  EXPECT_EQ(Http::Instance().pending(), 0);
  EXPECT_THAT(log, testing::HasSubstr("The local team server cannot start, so teams are unavailable"));
  size_t errors = 0;
  for (size_t at = log.find(" error "); at != std::string::npos; at = log.find(" error ", at + 1)) ++errors;
  EXPECT_EQ(errors, 1u) << log;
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
