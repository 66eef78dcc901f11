#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/temporary_folder.h"
#include "engine/net/http.h"
#include "server/database.h"
#include "tests/server/server_fixture.h"
#include "tests/support/hostile_files.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Takes out what the latest version of the database added, the counts of the ranking's places.
constexpr std::string_view kWithoutRankingCounts =
    "DROP TRIGGER players_ranked; DROP TRIGGER players_unranked; DROP TRIGGER players_reranked;"
    " DROP TABLE ranking_groups; DROP TABLE ranking_blocks;";
// Takes out what the two latest versions of the database added, the index of the team names' pieces too.
const std::string kWithoutNameIndex =
    std::string(kWithoutRankingCounts) +
    " DROP TRIGGER teams_added_to_names; DROP TRIGGER teams_removed_from_names; DROP TABLE team_name_pieces;"
    " DROP TABLE team_name_piece_counts; DROP TABLE unindexed_team_names;";

TEST_F(ServerTest, DateFollowsTheClockAndNeedsNoToken) {
  const RemotePlayer stranger(server.origin());
  EXPECT_EQ(stranger.GetDate().Data(), kStartText);
  Advance(25h + 7s);
  EXPECT_EQ(stranger.GetDate().Data(), "2025-03-08 10:05:07");
}

TEST_F(ServerTest, EndpointsThatTheGameNeverCallsAreNotFound) {
  for (const char* path : {"/app/user/info/7", "/app/user/list/by_ids?userIds=1", "/app/user/list/desc/champion",
                           "/app/attack/list", "/app/user/update", "/app/common/date"}) {
    EXPECT_EQ(ann.Get(path).status, 404) << path;
  }
  for (const char* path : {"/app/activity/list", "/app/user/update/sky_race_level", "/app/user/update/king_s_cup_level",
                           "/app/user/update/star", "/app/attack/save", "/app/attack/delete"}) {
    EXPECT_EQ(ann.Post(path).status, 404) << path;
  }
  EXPECT_EQ(ann.Post("/" + std::string(8000, 'a')).status, 404);
}

TEST_F(ServerTest, RefusesAMissingOrForgedToken) {
  const json before = Everything();
  for (const std::string& token : {std::string(), std::string("forged"), ann.token + "0"}) {
    RemotePlayer intruder(server.origin());
    intruder.token = token;
    EXPECT_TRUE(intruder.Get("/app/user/list").Refused());
    EXPECT_TRUE(intruder.Get(Path("/app/team/info/", foxes)).Refused());
    EXPECT_TRUE(intruder.Post("/app/user/team/leave").Refused());
    EXPECT_TRUE(intruder.Post("/app/user/update/level", {{"level", 9}, {"id", ann.id}}).Refused());
  }
  EXPECT_EQ(Everything(), before);
}

TEST_F(ServerTest, RefusesMalformedAndOversizedRequestsWithoutChange) {
  const json before = Everything();
  const std::pair<const char*, std::string> kPosts[] = {
      {"/app/account/login", R"({"loginId":""})"},
      {"/app/user/update", ""},
      {"/app/user/update", R"({"name":"Da)"},
      {"/app/user/update", "[1]"},
      {"/app/user/update", std::string(8000, '[') + std::string(8000, ']')},
      {"/app/user/update", "{\"name\":\"\xff\xfe\"}"},
      {"/app/user/update", R"({"name":7})"},
      {"/app/user/update", R"({"name":"Eve","banner":"2x"})"},
      {"/app/user/update", json{{"name", std::string(300, 'n')}}.dump()},
      {"/app/user/update/level", "{}"},
      {"/app/user/update/level", R"({"level":"5"})"},
      {"/app/user/update/level", R"({"level":1.5})"},
      {"/app/user/update/level", R"({"level":4294967301})"},
      {"/app/user/update/helps", R"({"helps":-1})"},
      {"/app/team/save", R"({"teamName":"","teamType":"Open"})"},
      {"/app/team/save", R"({"teamName":"Bats","teamType":"Secret"})"},
      {"/app/lives/1%20OR%201/help", ""},
  };
  for (const auto& [path, body] : kPosts) {
    EXPECT_TRUE(dan.PostText(path, body).Refused()) << path << ' ' << body.substr(0, 40);
  }
  for (const char* path : {"/app/team/info/99999999999", "/app/user/teams/list", "/app/user/list?limit=-1"}) {
    EXPECT_TRUE(dan.Get(path).Refused()) << path;
  }
  EXPECT_EQ(dan.Post("/app/user/update", {{"name", "Eve"}, {"padding", std::string(100'000, ' ')}}).status, 413);
  EXPECT_EQ(Everything(), before);
}

TEST_F(ServerTest, SimultaneousRequestsDoNotDisturbEachOther) {
  const int request = ann.AskForCard(foxes, "30007");
  std::atomic<int> given = 0;
  std::vector<std::jthread> clients;
  for (int client = 0; client < 8; ++client) {
    clients.emplace_back([&] {
      for (int round = 0; round < 50; ++round) {
        given += bob.Post("/app/team/gift/fulfill", {{"id", request}}).Succeeded();
        EXPECT_TRUE(bob.Post("/app/user/update/helps", {{"helps", 1}}).Succeeded());
      }
    });
  }
  clients.clear();
  EXPECT_EQ(given, 1);
  EXPECT_EQ(bob.Profile()["helps"], 8 * 50);
}

TEST_F(ServerTest, ReportsAPortInUse) { EXPECT_THROW(TeamServer({.port = server.port()}), std::runtime_error); }

// A game that has almost no descriptor left cannot start its stand-in server, and must go on without it: however
// far the start got, it ends at once and leaves no thread of its own waiting.
TEST(ListenerStartTest, AStartThatRunsOutOfDescriptorsEnds) {
  if (!kDescriptorsMayRunOut) GTEST_SKIP() << "no descriptors can be used up under the sanitizers";
  for (int free = 0; free < 8; ++free) {
    SCOPED_TRACE(fmt::format("{} descriptors left", free));
    auto started = std::async(std::launch::async, [free] {
      const DescriptorsLeft descriptors(free);
      try {
        TeamServer server({});
      } catch (const std::runtime_error&) {
      }
    });
    if (started.wait_for(10s) != std::future_status::ready) {
      ADD_FAILURE() << "the start of the server never ended";
      std::_Exit(1);  // The threads it left waiting would hold the test program up for ever.
    }
  }
}

class ServerFileTest : public testing::Test {
 protected:
  std::string StoredBytes() const {
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream file(entry.path(), std::ios::binary);
      bytes.append(std::istreambuf_iterator<char>(file), {});
    }
    return bytes;
  }

  /// Runs statements on the database beside the server, and gives the first value of the last row ("" for none).
  std::string Query(const std::string& sql) const {
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(options.database.c_str(), &other), SQLITE_OK);
    std::string value;
    char* error = nullptr;
    const auto keep = [](void* out, int, char** values, char**) {
      *static_cast<std::string*>(out) = values[0] ? values[0] : "";
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(other, sql.c_str(), keep, &value, &error), SQLITE_OK)
        << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(other);
    return value;
  }
  /// The same, as a number: -1 for none.
  int QueryNumber(const std::string& sql) const {
    const std::string value = Query(sql);
    return value.empty() ? -1 : std::atoi(value.c_str());
  }

  TemporaryFolder temporary{"orvane-server"};
  std::filesystem::path folder = temporary.path();
  TeamServer::Options options{.database = folder / "team.db"};
};

TEST_F(ServerFileTest, AnAcknowledgedWriteSurvivesAKill) {
  const auto write_and_die = [&] {
    const TeamServer server(options);
    RemotePlayer(server.origin(), "Ann").CreateTeam("Foxes");
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(write_and_die(), testing::KilledBySignal(SIGKILL), "");

  const TeamServer server(options);
  EXPECT_EQ(RemotePlayer(server.origin(), "Ann").Profile()["teamName"], "Foxes");
}

TEST_F(ServerFileTest, ARestartKeepsTokensAndReusesNoId) {
  auto server = std::make_unique<TeamServer>(options);
  RemotePlayer ann(server->origin(), "Ann");
  const int team = ann.CreateTeam("Foxes");
  const int line = ann.Say(team, "Hello");
  const int request = ann.AskForLives(team);
  ann.Post("/app/lives/delete/" + std::to_string(request)).Data();
  ann.Post("/app/user/team/leave").Data();

  server.reset();
  server = std::make_unique<TeamServer>(options);
  ann.origin = server->origin();
  const int new_team = ann.CreateTeam("Foxes");
  EXPECT_GT(new_team, team);
  EXPECT_GT(ann.Say(new_team, "Hello"), line);
  EXPECT_GT(ann.AskForLives(new_team), request);
}

// A search with a keyword that is looked up in the index of the names' pieces is answered as one that reads every name,
// to the byte: with letters of A to Z in either case alike and no other letters, whatever the script, with keywords
// that begin or end inside a character, and after teams have gone. A database without the index has it made.
TEST_F(ServerFileTest, ASearchInTheIndexOfNamesFindsWhatReadingEveryNameFinds) {
  auto server = std::make_unique<TeamServer>(options);
  const char* names[] = {"Rocket Crew",
                         "ROCKET",
                         "rocketeers",
                         "Ракета",
                         "ракета 7",
                         "火箭队",
                         "火箭",
                         "ロケット",
                         "🚀 Rockets",
                         "Café",
                         "Cafe\u0301",
                         "Ｒｏｃｋ",
                         "فريق الصواريخ",
                         "a",
                         "ab",
                         "aaa",
                         "aaaa",
                         "Ab Ab",
                         "100% _fun_",
                         "e\u0301\u0301",
                         "👨‍👩‍👧 Family",
                         "Star",
                         "Star",
                         "sTaR",
                         "O'Brien \\ 50%"};
  std::vector<RemotePlayer> leaders;
  for (size_t i = 0; i < std::size(names); ++i) {
    leaders.emplace_back(server->origin(), "Leader " + std::to_string(i));
    // Scores that tie, so that the ids order them.
    leaders.back().Post("/app/user/update/level", {{"level", static_cast<int>(i % 4)}}).Data();
    leaders.back().CreateTeam(names[i], static_cast<int>(i % 4) + 1);
  }
  const std::string keywords[] = {"a",
                                  "A",
                                  "ab",
                                  "aaa",
                                  "aaaa",
                                  "aaaaa",
                                  "ro",
                                  "rock",
                                  "ROCKET",
                                  "cket c",
                                  "ket ",
                                  "ракет",
                                  "Ракета",
                                  "а 7",
                                  "火",
                                  "火箭",
                                  "箭队",
                                  "ロケ",
                                  "🚀",
                                  "Caf",
                                  "e\u0301",
                                  "\u0301",
                                  "\u0301\u0301",
                                  "Ｒ",
                                  "ｏｃ",
                                  "ريق",
                                  "%",
                                  "_",
                                  "% _",
                                  "star",
                                  "zzz",
                                  "\xff",
                                  "\xd0",
                                  "\xb0",
                                  "\x80\x80\x80\x80",
                                  "\xb0\xd0\xb5\xd1",
                                  "\x9f\x9a\x80",
                                  "👨",
                                  "\u200d👩",
                                  "'",
                                  "''",
                                  "\\",
                                  "\\ 5",
                                  "n \\",
                                  "%%",
                                  "_a",
                                  "' OR 1=1 --",
                                  std::string(300, 'a'),
                                  std::string(3000, 'x') + "Rocket",
                                  std::string("a\0b", 3)};
  const auto answers = [&] {
    const RemotePlayer reader(server->origin(), "Reader");
    std::vector<std::string> bodies;
    for (const std::string& keyword : keywords) {
      for (const char* page :
           {"pageNo=0&limit=50", "pageNo=1&limit=2", "pageNo=2&limit=2", "pageNo=4&limit=3", "pageNo=30&limit=2"}) {
        bodies.push_back(reader.Get(std::string("/app/team/list?") + page + "&keyWord=" + PercentEncode(keyword)).body);
      }
    }
    return bodies;
  };
  // A team not in the index yet has every name read.
  const auto read_every_name = [&] { QueryNumber("INSERT INTO unindexed_team_names (team) VALUES (-1)"); };
  const auto use_the_index = [&] { QueryNumber("DELETE FROM unindexed_team_names"); };
  const auto expect_the_same = [&] {
    ASSERT_EQ(QueryNumber("SELECT count(*) FROM unindexed_team_names"), 0);
    const std::vector<std::string> from_index = answers();
    read_every_name();
    const std::vector<std::string> from_names = answers();
    use_the_index();
    ASSERT_EQ(from_index.size(), from_names.size());
    for (size_t i = 0; i < from_index.size(); ++i) {
      EXPECT_EQ(from_index[i], from_names[i]) << "keyword " << PercentEncode(keywords[i / 5]) << ", page " << i % 5;
    }
  };
  expect_the_same();
  EXPECT_THAT(answers()[0], HasSubstr(R"("totalCount":11)")) << "a";

  // Teams that go leave the index.
  for (const size_t gone : {0, 9, 13, 22}) leaders[gone].Post("/app/user/team/leave").Data();
  expect_the_same();

  // The teams found for a keyword are read again once a team comes or goes, also through another server on the file.
  const auto rockets = [&] { return leaders[2].Get("/app/team/list?keyWord=rocket&limit=2").Data(); };
  const nlohmann::json before = rockets();
  {
    const TeamServer other(options);
    const RemotePlayer founder(other.origin(), "Founder");
    founder.Post("/app/user/update/level", {{"level", 50}}).Data();
    founder.CreateTeam("Rocket Moles", 51);
    EXPECT_EQ(rockets().at("totalCount"), before.at("totalCount").get<int>() + 1);
    EXPECT_EQ(rockets().at("list").at(0).at("teamName"), "Rocket Moles");
    founder.Post("/app/user/team/leave").Data();
  }
  EXPECT_EQ(rockets(), before);

  // A team that a server before the index made, sharing the file, is found by reading every name until the next
  // team is made here, which indexes both.
  QueryNumber(
      "INSERT INTO teams (leader, name, description, image, type, required_level, score)"
      " SELECT id, 'Rocket Owls', '', '', 'Open', 0, 2 FROM players WHERE name = 'Leader 0'");
  const auto owls = [&] { return leaders[1].Get("/app/team/list?keyWord=owls").Data().at("totalCount"); };
  EXPECT_EQ(owls(), 1);
  leaders[0].CreateTeam("Night Owls", 1);
  EXPECT_EQ(owls(), 2);
  expect_the_same();

  // A database of the server before the index has it made.
  server.reset();
  QueryNumber(kWithoutNameIndex + " PRAGMA user_version = 3;");
  server = std::make_unique<TeamServer>(options);
  EXPECT_EQ(QueryNumber("PRAGMA user_version"), 5);
  EXPECT_EQ(QueryNumber("SELECT count(DISTINCT team) FROM team_name_pieces"), std::ssize(names) - 4 + 2);
  EXPECT_EQ(QueryNumber("SELECT count(*) FROM team_name_pieces"),
            QueryNumber("SELECT sum(names) FROM team_name_piece_counts"));
  expect_the_same();
}

// Each ranking page is its slice of the whole ranking, however its places lie over levels, champion totals and blocks
// of ids, as players come, go and climb, also on a database from before the places were counted.
TEST_F(ServerFileTest, EveryRankingPageIsItsSliceWhereverItsPlacesLie) {
  auto server = std::make_unique<TeamServer>(options);
  // Players whose ids lie far apart, a few levels, and champion totals at the highest.
  Query(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500)"
      " INSERT INTO players (id, login_digest, level, champion)"
      " SELECT 30000 + i * 7, 'digest ' || i, i % 5 * 700, (i * 37) % 3 * (i % 5 = 4) FROM n");
  const auto expect_slices = [&] {
    const RemotePlayer reader(server->origin(), "Reader");
    const int total = std::stoi(Query("SELECT count(*) FROM players"));
    for (const auto& [size, pages] : {std::pair(100, total / 100 + 2), std::pair(7, 12)}) {
      for (int number = 1; number <= pages; ++number) {
        const int offset = (number - 1) * size;
        const int page = size == 100 ? number : 1 + (number * 53) % (total / size + 1);
        const std::string expected = Query(fmt::format(
            "SELECT ifnull(group_concat(id), '') FROM (SELECT id FROM players ORDER BY level DESC, champion DESC, id"
            " LIMIT {} OFFSET {})",
            size, size == 100 ? offset : (page - 1) * size));
        const nlohmann::json data = reader.Get(fmt::format("/app/user/list?pageNo={}&limit={}", page, size)).Data();
        std::string ids;
        for (const auto& record : data.at("list"))
          ids += (ids.empty() ? "" : ",") + std::to_string(int{record.at("id")});
        EXPECT_EQ(ids, expected) << "page " << page << " of " << size;
        EXPECT_EQ(data.at("totalCount"), total);
      }
    }
  };
  expect_slices();
  Query(
      "UPDATE players SET level = 1400 WHERE id % 11 = 0; UPDATE players SET champion = 5 WHERE id % 17 = 0;"
      " DELETE FROM players WHERE id % 13 = 0 AND login_digest LIKE 'digest %'");
  expect_slices();

  // A database of the server before the counts has them made.
  server.reset();
  Query(std::string(kWithoutRankingCounts) +
        " UPDATE players SET level = 700 WHERE id % 19 = 0; PRAGMA user_version = 4;");
  server = std::make_unique<TeamServer>(options);
  EXPECT_EQ(Query("PRAGMA user_version"), "5");
  expect_slices();

  // Counts changed by other means than the triggers, so that they disagree with each other or with the players of a
  // page's block, give no wrong page, and are counted again.
  for (const std::string_view damage : {
           "UPDATE ranking_groups SET players = players + 3 WHERE level = 1400 AND champion = 0",
           "UPDATE ranking_blocks SET players = players - 1 WHERE level = 2800 AND champion = 0 AND block ="
           " (SELECT min(block) FROM ranking_blocks WHERE level = 2800 AND champion = 0)",
           "DELETE FROM ranking_blocks WHERE level = 700 AND champion = 0 AND block ="
           " (SELECT max(block) FROM ranking_blocks WHERE level = 700 AND champion = 0)",
           "UPDATE list_lengths SET length = length + 40 WHERE list = 'players' AND team = 0",
           "DELETE FROM ranking_groups WHERE level = 2100",
       }) {
    Query(std::string(damage));
    expect_slices();
    EXPECT_EQ(Query("SELECT (SELECT sum(players) FROM ranking_groups) = (SELECT count(*) FROM players)"
                    " AND (SELECT length FROM list_lengths WHERE list = 'players' AND team = 0) ="
                    " (SELECT count(*) FROM players)"
                    " AND NOT EXISTS (SELECT 1 FROM ranking_blocks b WHERE players != (SELECT count(*) FROM players p"
                    "  WHERE p.level = b.level AND p.champion = b.champion AND p.id >> 10 = b.block))"),
              "1")
        << damage;
  }

  // Counts wrong in a way that agrees with itself are counted again as the server starts.
  server.reset();
  Query(
      "UPDATE ranking_blocks SET players = players + 1 WHERE level = 0 AND champion = 0 AND block ="
      " (SELECT min(block) FROM ranking_blocks WHERE level = 0 AND champion = 0);"
      " UPDATE ranking_groups SET players = players + 1 WHERE level = 0 AND champion = 0;"
      " UPDATE list_lengths SET length = length + 1 WHERE list = 'players' AND team = 0");
  server = std::make_unique<TeamServer>(options);
  expect_slices();
}

// A team id beyond 32 bits, which only a file changed by other means holds, leaves the random teams offered.
TEST_F(ServerFileTest, RandomTeamsAreOfferedBesideATeamIdBeyond32Bits) {
  auto server = std::make_unique<TeamServer>(options);
  RemotePlayer ann(server->origin(), "Ann");
  RemotePlayer bob(server->origin(), "Bob");
  ann.CreateTeam("Foxes");
  server.reset();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(options.database.c_str(), &other), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other,
                         "INSERT INTO teams (id, leader, name, description, image, type, required_level, score)"
                         " SELECT 1 << 40, leader, 'Owls', '', '', type, 0, 1 FROM teams",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
  server = std::make_unique<TeamServer>(options);
  bob.origin = server->origin();
  const nlohmann::json offered = bob.Get("/app/team/random/less/fifty").Data();
  std::vector<std::string> names;
  for (const auto& team : offered) names.push_back(team.at("teamName"));
  EXPECT_THAT(names, testing::UnorderedElementsAre("Foxes", "Owls"));
}

// A database of the server before the lists' lengths were kept has them counted once, and then kept.
TEST_F(ServerFileTest, AnOlderDatabaseGetsItsListLengths) {
  const auto chat_total = [](const RemotePlayer& reader, int team) {
    return reader.Get("/app/chat/list/team/" + std::to_string(team)).Data().at("totalCount");
  };
  auto server = std::make_unique<TeamServer>(options);
  RemotePlayer ann(server->origin(), "Ann");
  RemotePlayer bob(server->origin(), "Bob");
  const int foxes = ann.CreateTeam("Foxes");
  const int owls = bob.CreateTeam("Owls");
  for (int i = 0; i < 3; ++i) ann.Say(foxes, "Hi");
  bob.Say(owls, "Hoot");
  server.reset();
  // As the earlier server left it, with more lines than were counted.
  const auto make_older = [&] {
    for (const char* table : {"chat_lines", "orders", "lives_requests", "card_requests", "players", "teams"}) {
      QueryNumber(std::string("DROP TRIGGER ") + table + "_added; DROP TRIGGER " + table + "_removed");
    }
    QueryNumber(kWithoutNameIndex +
                "DROP TABLE list_lengths; DROP INDEX teams_by_rank_with_names;"
                " INSERT INTO chat_lines (team, player, time, text) SELECT team, player, time, text FROM chat_lines;"
                " PRAGMA user_version = 1;");
  };
  make_older();

  server = std::make_unique<TeamServer>(options);
  ann.origin = bob.origin = server->origin();
  EXPECT_EQ(chat_total(ann, foxes), 6);
  EXPECT_EQ(chat_total(bob, owls), 2);
  ann.Say(foxes, "Hello");
  EXPECT_EQ(chat_total(ann, foxes), 7);
  EXPECT_EQ(QueryNumber("PRAGMA user_version"), 5);
  EXPECT_EQ(ann.Get("/app/user/list").Data().at("totalCount"), 2);
  // The last member's leaving deletes the team and its chat.
  ann.Post("/app/user/team/leave").Data();
  EXPECT_EQ(QueryNumber("SELECT sum(length) FROM list_lengths WHERE team = " + std::to_string(foxes)), 0);
  EXPECT_EQ(chat_total(bob, owls), 2);

  // Two servers that open it at once, while a third party writes, both start, and it is brought up to date once.
  server.reset();
  make_older();
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(options.database.c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::unique_ptr<TeamServer> both[2];
  std::string failures[2];
  {
    const auto start = [&](int i) {
      try {
        both[i] = std::make_unique<TeamServer>(options);
      } catch (const std::exception& error) {
        failures[i] = error.what();
      }
    };
    const std::jthread first(start, 0), second(start, 1);
    // Longer than a statement waits for a lock, as bringing a large database up to date takes.
    std::this_thread::sleep_for(orvane::server::Database::kLockWait + 500ms);
    EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(writer);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(both[i]) << failures[i];
    bob.origin = both[i]->origin();
    EXPECT_EQ(chat_total(bob, owls), 4);
  }
}

// A database of the server that kept only the feed lists' lengths has the players and teams counted once, and then
// kept.
TEST_F(ServerFileTest, AnOlderDatabaseGetsItsPlayerAndTeamTotals) {
  const auto totals = [](const RemotePlayer& reader) {
    return std::pair(reader.Get("/app/user/list?limit=1").Data().at("totalCount").get<int>(),
                     reader.Get("/app/team/list?limit=1").Data().at("totalCount").get<int>());
  };
  auto server = std::make_unique<TeamServer>(options);
  RemotePlayer ann(server->origin(), "Ann");
  RemotePlayer bob(server->origin(), "Bob");
  ann.CreateTeam("Foxes");
  bob.CreateTeam("Owls");
  RemotePlayer(server->origin(), "Cat");
  server.reset();
  // As the earlier server left it, with a player and a team that it never counted.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(options.database.c_str(), &other), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(
          other,
          (kWithoutNameIndex +
           "DROP TRIGGER players_added; DROP TRIGGER players_removed; DROP TRIGGER teams_added;"
           " DROP TRIGGER teams_removed; DROP INDEX teams_by_rank_with_names; DELETE FROM list_lengths WHERE team = 0;"
           " INSERT INTO players (login_digest, name) VALUES ('digest', 'Dan');"
           " INSERT INTO teams (leader, name, description, image, type, required_level, score)"
           "   SELECT id, 'Larks', '', '', 'Open', 0, 0 FROM players WHERE name = 'Dan';"
           " INSERT INTO members (player, team, time) SELECT leader, id, '' FROM teams WHERE name = 'Larks';"
           " PRAGMA user_version = 2;")
              .c_str(),
          nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(other);

  server = std::make_unique<TeamServer>(options);
  ann.origin = bob.origin = server->origin();
  EXPECT_EQ(totals(ann), std::pair(4, 3));
  EXPECT_EQ(ann.Get("/app/user/list?limit=2").Data()["totalPage"], 2);
  RemotePlayer(server->origin(), "Eve");
  bob.Post("/app/user/team/leave").Data();
  EXPECT_EQ(totals(ann), std::pair(5, 2));
}

// The teams offered at random are, for some factor, the teams with room in the order of their ids times that factor
// modulo 65537, whether the ids lie below that prime or not.
TEST_F(ServerFileTest, RandomTeamsAreAShuffleOfTheTeamsWithRoom) {
  const TeamServer server(options);
  const auto sql = [&](const std::string& statement) {
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(options.database.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
    sqlite3_close(other);
  };
  std::vector<int> with_room;
  std::vector<RemotePlayer> leaders;
  const auto found = [&](int count) {
    for (int i = 0; i < count; ++i) {
      leaders.emplace_back(server.origin(), "Leader " + std::to_string(leaders.size()));
      with_room.push_back(leaders.back().CreateTeam("Team " + std::to_string(leaders.size())));
    }
  };
  const auto check = [&] {
    // The least prime above every id, and no less than 65537.
    const auto is_prime = [](int64_t number) {
      for (int64_t divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0) return false;
      }
      return true;
    };
    int64_t prime = std::max<int64_t>(65537, std::ranges::max(with_room) + 1);
    while (!is_prime(prime)) ++prime;
    std::set<std::vector<int>> shuffles;
    for (int64_t factor = 1; factor < prime; ++factor) {
      std::vector<int> ids = with_room;
      std::ranges::sort(ids, {}, [&](int id) { return id * factor % prime; });
      ids.resize(std::min<size_t>(ids.size(), 20));
      shuffles.insert(ids);
    }
    for (int call = 0; call < 20; ++call) {
      std::vector<int> offered;
      for (const json& team : leaders.front().Get("/app/team/random/less/fifty").Data()) offered.push_back(team["id"]);
      EXPECT_TRUE(shuffles.contains(offered)) << testing::PrintToString(offered);
    }
  };
  found(30);
  // The first team is full and the second gone.
  sql("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 49)"
      " INSERT INTO players (login_digest) SELECT 'filler' || v FROM n;"
      " INSERT INTO members (player, team, time) SELECT id, 1, '' FROM players WHERE login_digest LIKE 'filler%'");
  leaders[1].Post("/app/user/team/leave").Data();
  with_room.erase(with_room.begin(), with_room.begin() + 2);
  check();
  // Ids past the least prime, which walks the shuffle's places in order as below it.
  sql("UPDATE sqlite_sequence SET seq = 70000 WHERE name = 'teams'");
  found(3);
  check();
}

TEST_F(ServerFileTest, StoresNoCredentialInTheClear) {
  const TeamServer server(options);
  const RemotePlayer player(server.origin(), "Annabel");
  EXPECT_THAT(StoredBytes(), HasSubstr("Annabel"));
  EXPECT_THAT(StoredBytes(), Not(HasSubstr("remote_Annabel")));
  EXPECT_THAT(StoredBytes(), Not(HasSubstr(player.token)));
}

// A failure that every write meets, as on a full disk, is logged when it begins and again only after a write worked.
TEST_F(ServerFileTest, ARepeatedFailureIsLoggedOnceUntilAWriteSucceeds) {
  const TeamServer server(options);
  const RemotePlayer ann(server.origin(), "Ann");
  const int team = ann.CreateTeam("Foxes");
  sqlite3* other = nullptr;  // Another program takes the chat away from under the running server.
  ASSERT_EQ(sqlite3_open(options.database.c_str(), &other), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other, "DROP TABLE chat_lines", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  const auto say = [&] { return ann.Post("/app/chat/save", {{"teamId", team}, {"descn", "Hello"}}); };
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(say().Refused());
  EXPECT_TRUE(ann.Get("/app/user/info/me").Succeeded());
  EXPECT_TRUE(say().Refused());
  ann.Post("/app/user/update/level", {{"level", 5}}).Data();
  EXPECT_TRUE(say().Refused());
  const std::string log = testing::internal::GetCapturedStderr();

  size_t told = 0;
  for (size_t at = log.find("chat/save failed"); at != std::string::npos; at = log.find("chat/save failed", at + 1)) {
    ++told;
  }
  EXPECT_EQ(told, 2u) << log;
}

TEST_F(ServerFileTest, ReportsAFileThatIsNoDatabase) {
  std::ofstream(options.database) << std::string(4096, 'x');
  EXPECT_THROW(TeamServer{options}, TeamServer::DamagedDatabase);

  // A database whose header names a schema format that no SQLite reads (byte 47, the last of the number at 44).
  std::filesystem::remove(options.database);
  {
    const TeamServer made(options);
  }
  std::fstream file(options.database, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(47);
  file.put('\x09');
  file.close();
  EXPECT_THROW(TeamServer{options}, TeamServer::DamagedDatabase);
}

TEST_F(ServerFileTest, ReportsADatabaseDamagedPastItsFirstPageWhenAskedToCheckEveryPage) {
  {
    const TeamServer server(options);
    for (int i = 0; i < 40; ++i) RemotePlayer(server.origin(), "Player " + std::to_string(i)).CreateTeam("Foxes");
  }
  ASSERT_GT(std::filesystem::file_size(options.database), 5 * 4096u);
  // Its header and schema are whole, so it opens, but every request that reaches the pages after them fails.
  std::fstream file(options.database, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(8192);
  file << std::string(4096, '\x7f');
  file.close();

  EXPECT_NO_THROW(TeamServer{options});  // The server on its own opens as before, at no cost.
  options.check_every_page = true;
  EXPECT_THROW(TeamServer{options}, TeamServer::DamagedDatabase);
}

TEST_F(ServerFileTest, LeavesAloneADatabaseOrCompanionThatIsNoRegularFile) {
  namespace fs = std::filesystem;
  const Decoy decoy;
  const std::string database = options.database.string();
  const auto link = [&](const std::string& name) { fs::create_symlink(decoy.file(), name); };
  const auto hard_link = [&](const std::string& name) { fs::create_hard_link(decoy.file(), name); };
  const auto fifo = [&](const std::string& name) { ::mkfifo(name.c_str(), 0644); };
  const struct {
    const char* suffix;
    std::function<void(const std::string&)> make;
  } cases[] = {{"", link}, {"", hard_link}, {"", fifo}, {"-wal", link}, {"-shm", fifo}, {"-journal", hard_link}};
  for (const auto& [suffix, make] : cases) {
    SCOPED_TRACE(std::string("team.db") + suffix);
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    make(database + suffix);
    const auto type = fs::symlink_status(database + suffix).type();
    {
      const HangGuard guard;
      EXPECT_THROW(TeamServer{options}, std::runtime_error);
    }
    EXPECT_EQ(fs::symlink_status(database + suffix).type(), type);
    EXPECT_EQ(decoy.Changes(), "");
  }
}

TEST_F(ServerFileTest, MakesTheDatabaseThePlayersAloneAndTightensAnOlderOne) {
  namespace fs = std::filesystem;
  const mode_t umask_before = ::umask(0);
  {
    const TeamServer server(options);
  }
  ::umask(umask_before);
  EXPECT_EQ(fs::status(options.database).permissions(), fs::perms(0600));
  fs::permissions(options.database, fs::perms(0644));
  {
    const TeamServer server(options);
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.symlink_status().permissions(), fs::perms(0600)) << entry.path();
  }
}

}  // namespace
}  // namespace orvane
