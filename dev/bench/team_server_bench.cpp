/*
 * Measures how fast the team server answers the polls of a team's feed, over HTTP and without it,
 * and how a chat's length affects one poll. The two feed cases share one BusyServer, filled on
 * first use through the requests that players send, and walk through its teams in turn, reading as
 * each team's leader. The chat case builds its own Api and a single team. Filling happens before
 * the timed loops, and replies are checked, so a failed request can't pass for a fast one.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/temporary_folder.h"
#include "server/api.h"
#include "server/team_server.h"
#include "server/testing/remote_player.h"

namespace orvane {
namespace {

constexpr int kTeams = 200;
constexpr int kTeamSize = 50;
// Enough to fill every list of every feed.
constexpr int kPostersPerTeam = 30;
constexpr int kClients = 4;

struct Reader {
  RemotePlayer player;
  int team = 0;
};

// Called after Join(): the order at the end names no team, although the feed reads orders by team.
void PostToEveryList(const RemotePlayer& player, int team) {
  player.Say(team, "Good luck with the race, everyone");
  player.AskForLives(team);
  player.AskForCard(team, "30007");
  player.Post("/app/order/save", {{"orderType", "GIFT_BAG"}, {"amount", 1}, {"remark", "dream_pass"}}).Data();
}

// A server whose database file holds 10,000 players in full teams with full feeds.
class BusyServer {
 public:
  BusyServer() {
    for (int team = 0; team < kTeams; ++team) AddTeam(team);
  }

  const std::vector<Reader>& readers() const { return readers_; }
  const std::filesystem::path& database() const { return database_; }

 private:
  void AddTeam(int number) {
    const RemotePlayer leader(server_.origin(), fmt::format("Leader {}", number));
    const int team = leader.CreateTeam(fmt::format("Team {}", number));
    // Starts at 1 because the leader is the first of the 50. Members 1 to 30 join and post, 31 to
    // 49 only join, which makes 200 x 50 = 10,000 players in all.
    for (int member = 1; member < kTeamSize; ++member) {
      const RemotePlayer player(server_.origin(), fmt::format("Player {} {}", number, member));
      player.Join(team);
      if (member <= kPostersPerTeam) PostToEveryList(player, team);
    }
    readers_.push_back({leader, team});
  }

  // The order of these members matters: the path is built from the folder, and the server opens
  // the path. Destruction runs backwards, so the server is gone before its folder is.
  TemporaryFolder folder_{"orvane-bench-teams"};
  std::filesystem::path database_ = folder_.path() / "team.db";
  TeamServer server_{{.database = database_}};
  std::vector<Reader> readers_;
};

// Filled once for all the runs and their threads.
const BusyServer& Busy() {
  // Initialisation of a local static is thread-safe: if several threads come here first, one fills
  // the server and the others wait.
  static const BusyServer server;
  return server;
}

// One iteration is one poll of a feed: its four lists. Items per second are requests per second.
void TeamServerFeed(benchmark::State& state) {
  const BusyServer& server = Busy();
  // Spreads the threads over the teams: with four clients they start at 0, 50, 100 and 150, and so
  // don't begin on the same feed.
  size_t turn = state.thread_index() * kTeams / kClients;
  int64_t requests = 0;
  for (auto _ : state) {
    const auto& [player, team] = server.readers()[turn++ % kTeams];
    for (const std::string& path : {fmt::format("/app/chat/list/team/{}?pageNo=1&limit=30", team),
                                    fmt::format("/app/lives/list?pageNo=1&limit=30&teamId={}", team),
                                    fmt::format("/app/order/list/teams/{}?pageNo=1&limit=30", team),
                                    fmt::format("/app/team/gift/list/team/{}?pageNo=1&limit=30", team)}) {
      // Compares only the tail, which spares the timed loop from parsing JSON but requires "msg"
      // to be the last field of the reply.
      if (!player.Get(path).body.ends_with(R"("msg":"success"})")) state.SkipWithError("a feed request failed");
      ++requests;
    }
  }
  state.SetItemsProcessed(requests);
}
// Real time, because a client mostly waits for the server, and that wait would be missing from its
// CPU time.
BENCHMARK(TeamServerFeed)->Threads(1)->Threads(kClients)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same polls without HTTP, on a second connection to the same database: what the server itself spends.
void TeamServerFeedWithoutHttp(benchmark::State& state) {
  const BusyServer& server = Busy();
  server::Api api(server.database(), [] { return std::chrono::local_seconds{}; });
  const std::multimap<std::string, std::string> page{{"pageNo", "1"}, {"limit", "30"}};
  size_t turn = 0;
  int64_t requests = 0;
  for (auto _ : state) {
    const auto& [player, team] = server.readers()[turn++ % kTeams];
    // The lives list takes its team from the query, not from the path, so its query is made anew
    // for each team. The other three share page.
    const std::multimap<std::string, std::string> lives_page = [&] {
      auto query = page;
      query.emplace("teamId", std::to_string(team));
      return query;
    }();
    // The pairs hold pointers, so building this list copies no query. Both maps outlive the inner
    // loop.
    for (const auto& [path, query] : {std::pair(fmt::format("/kestrin/app/chat/list/team/{}", team), &page),
                                      std::pair(std::string("/kestrin/app/lives/list"), &lives_page),
                                      std::pair(fmt::format("/kestrin/app/order/list/teams/{}", team), &page),
                                      std::pair(fmt::format("/kestrin/app/team/gift/list/team/{}", team), &page)}) {
      const auto reply = api.Answer({.method = "GET", .path = path, .query = *query, .token = player.token});
      if (!reply || !reply->ends_with(R"("msg":"success"})")) state.SkipWithError("a feed request failed");
      ++requests;
    }
  }
  state.SetItemsProcessed(requests);
}
BENCHMARK(TeamServerFeedWithoutHttp)->UseRealTime()->Unit(benchmark::kMillisecond);

// One chat poll, without HTTP, of a team whose chat holds the given number of lines.
void TeamServerChatPoll(benchmark::State& state) {
  server::Api api({}, [] { return std::chrono::local_seconds{}; });
  const std::multimap<std::string, std::string> none;
  // Throws on a failed request instead of skipping, because the later steps need the token and the
  // team id from the replies.
  const auto send = [&](std::string_view method, const std::string& path, const std::string& token,
                        const std::string& body, const std::multimap<std::string, std::string>& query) {
    const auto reply = api.Answer({.method = method, .path = path, .query = query, .token = token, .body = body});
    if (!reply || !reply->ends_with(R"("msg":"success"})")) throw std::runtime_error("a request failed");
    return nlohmann::json::parse(*reply).at("data");
  };
  const std::string token =
      send("POST", "/kestrin/app/account/login", "", R"({"loginId":"bench_chatter"})", none).at("token");
  const int team =
      send("POST", "/kestrin/app/team/save", token, R"({"teamName":"Chatters","teamType":"Open"})", none).at("id");
  // Doubled braces are literal ones to fmt: team 7 gives {"teamId":7,"descn":"Who has a spare
  // rocket?"}.
  const std::string line = fmt::format(R"({{"teamId":{},"descn":"Who has a spare rocket?"}})", team);
  for (int64_t posted = 0; posted < state.range(0); ++posted) send("POST", "/kestrin/app/chat/save", token, line, none);

  const std::multimap<std::string, std::string> page{{"pageNo", "1"}, {"limit", "30"}};
  const std::string path = fmt::format("/kestrin/app/chat/list/team/{}", team);
  // The page stays at 30 lines while the chat holds 40, 20,000 or 100,000, so a difference between
  // the runs comes from the chat's length. The time includes parsing the reply.
  for (auto _ : state) benchmark::DoNotOptimize(send("GET", path, token, "", page));
}
BENCHMARK(TeamServerChatPoll)->Arg(40)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
