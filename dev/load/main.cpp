// Puts a team server on this machine under the load of one busy team: 70 % chat polls, 20 % chat lines posted and
// 10 % profile reads, each on a connection of its own, as the game sends them. The lobby mix is that of players who
// look for a team: 25 % team searches, 25 % player ranking pages, 5 % random teams offered, 25 % profile reads and
// 20 % chat polls. Before the runs, it can fill the server with a crowd of players and teams, whose names mix
// scripts, so that the lobby's lists and searches are as long as a live server's. It speaks only to the loopback
// address, and stops by itself after a bounded time and a bounded number of requests.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/testing/remote_player.h"

namespace {

using Clock = std::chrono::steady_clock;
using orvane::RemotePlayer;

constexpr int kTeamSize = 50;
constexpr int kMaxSeconds = 120;
constexpr int kMaxRequests = 2'000'000;
constexpr int kMaxLines = 1'000'000;
constexpr int kMaxConnections = 256;
constexpr int kMaxCrowd = 1'000'000;
// Of the crowd's teams, this many are filled to the cap and the rest have one to eight members.
constexpr int kFullTeams = 200;
constexpr int kCrowdThreads = 8;

struct Settings {
  int port = 8080;
  std::vector<int> connections{4, 16, 64};
  int seconds = 10;
  int requests = 200'000;
  int grow_to = 0;  // Chat lines that the team holds before the runs.
  bool lobby = false;
  int crowd = 0;        // Players who log in before the runs, each posting a level.
  int crowd_teams = 0;  // Teams that the crowd founds.
};

struct Team {
  std::vector<RemotePlayer> players;
  int id = 0;
};

bool Succeeded(const RemotePlayer::Reply& reply) {
  return reply.status == 200 && reply.body.ends_with(R"("msg":"success"})");
}

std::string ChatPath(int team) { return fmt::format("/app/chat/list/team/{}?pageNo=1&limit=30", team); }

// Searches with no keyword, a common one, a rarer one and one that finds nothing; the ranking's first pages and deeper
// ones.
std::string LobbyPath(std::minstd_rand& random, int roll) {
  static constexpr const char* kKeywords[] = {"", "a", "Rock", "zzq"};
  if (roll < 25) return fmt::format("/app/team/list?pageNo=1&limit=50&keyWord={}", kKeywords[random() % 4]);
  if (roll < 50) return fmt::format("/app/user/list?pageNo={}&limit=100", random() % 2 ? 1 : 1 + random() % 50);
  if (roll < 55) return "/app/team/random/less/fifty";
  return "/app/user/info/me";
}

// Fifty players who share one team; the same names find the same team on a later run.
Team Gather(const std::string& origin) {
  Team team;
  for (int number = 0; number < kTeamSize; ++number) {
    team.players.emplace_back(origin, fmt::format("Load player {}", number));
  }
  const RemotePlayer& leader = team.players.front();
  team.id = leader.Profile().at("teamId");
  if (team.id == 0) team.id = leader.CreateTeam("Load testers");
  for (const RemotePlayer& player : team.players) {
    if (player.Profile().at("teamId") != team.id) player.Join(team.id);
  }
  return team;
}

// A team name of the crowd: two words, of English or another script, some with marks, emoji or a number.
std::string CrowdTeamName(int number) {
  static constexpr const char* kFirst[] = {
      "Rocket", "Star",       "Sweet", "Candy", "Ракета",   "Звёздный", "火箭", "星星",  "ロケット", "キャンディ",
      "Café",   "Cafe\u0301", "🚀",    "فريق",  "Ｒｏｃｋ", "ROCK",     "rock", "Lucky", "Ice",      "Dream"};
  static constexpr const char* kSecond[] = {"Crew", "Squad",   "Team",     "Команда", "队",    "チーム",  "💎",
                                            "Club", "Friends", "الصواريخ", "Gang",    "Stars", "Masters", "Heroes"};
  std::string name = fmt::format("{} {}", kFirst[number % std::size(kFirst)],
                                 kSecond[number / std::size(kFirst) % std::size(kSecond)]);
  if (number % 3 == 0) name += fmt::format(" {}", number);
  return name;
}

// Logs in `players` players, each posting a level, of whom the first `teams` found a team each; the first teams
// are filled to the cap and the rest given a few members. A crowd that is already there is not made again.
void GatherCrowd(const std::string& origin, int players, int teams) {
  const RemotePlayer counter(origin, "Crowd counter");
  const int there = counter.Get("/app/user/list?pageNo=1&limit=1").Data().at("totalCount");
  if (there >= players + kTeamSize + 1) return;
  fmt::print("gathering {} players and {} teams\n", players, teams);
  std::fflush(stdout);
  std::vector<int> team_ids(teams);
  // Founders first, then the others, who join.
  for (const bool founding : {true, false}) {
    std::atomic<int> next = founding ? 0 : teams;
    const int end = founding ? teams : players;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kCrowdThreads; ++thread) {
      threads.emplace_back([&] {
        std::minstd_rand random(next + 7);
        for (int number = next++; number < end; number = next++) {
          const RemotePlayer player(origin, fmt::format("Crowd player {}", number));
          const int level = 1 + static_cast<int>(random() % 3000);
          player.Post("/app/user/update/level", {{"level", level}});
          if (founding) {
            team_ids[number] = player.CreateTeam(CrowdTeamName(number), level + 1);
            continue;
          }
          // The full teams take 49 joiners each; then every team one to eight.
          const int joiner = number - teams;
          int team = -1;
          if (joiner < kFullTeams * (kTeamSize - 1)) {
            team = joiner / (kTeamSize - 1);
          } else if (const int rest = joiner - kFullTeams * (kTeamSize - 1); rest % 2 == 0) {
            team = kFullTeams + rest / 2 % std::max(1, teams - kFullTeams);
          }
          if (team >= 0 && team < teams && team_ids[team] != 0)
            (void)player.Post("/app/user/team/save", {{"teamId", team_ids[team]}});
        }
      });
    }
  }
}

int ChatLength(const Team& team) { return team.players.front().Get(ChatPath(team.id)).Data().at("totalCount"); }

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return fmt::format("{} {} {}", one, five, fifteen);
}

// Posts lines from several connections until the chat holds `target` lines.
void Grow(const Team& team, int target, int connections) {
  const int missing = target - ChatLength(team);
  if (missing <= 0) return;
  fmt::print("growing the chat by {} lines\n", missing);
  std::fflush(stdout);
  std::atomic<int> left = missing;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < connections; ++thread) {
    threads.emplace_back([&, thread] {
      const RemotePlayer& player = team.players[thread % team.players.size()];
      while (left.fetch_sub(1) > 0) player.Say(team.id, "Who has a spare rocket?");
    });
  }
}

struct Outcome {
  int64_t requests = 0;
  int64_t failures = 0;
  double seconds = 0;
  std::vector<double> latencies_ms;
};

Outcome Run(const Team& team, const Settings& settings, int connections) {
  const auto end = Clock::now() + std::chrono::seconds(settings.seconds);
  std::atomic<int64_t> budget = settings.requests;
  std::vector<Outcome> outcomes(connections);
  const auto start = Clock::now();
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < connections; ++thread) {
      threads.emplace_back([&, thread] {
        std::minstd_rand random(thread + 1);
        Outcome& outcome = outcomes[thread];
        const RemotePlayer& player = team.players[thread % team.players.size()];
        while (Clock::now() < end && budget.fetch_sub(1) > 0) {
          const int roll = static_cast<int>(random() % 100);
          const auto sent = Clock::now();
          RemotePlayer::Reply reply;
          if (settings.lobby && roll < 80) {
            reply = player.Get(LobbyPath(random, roll));
          } else if (settings.lobby || roll < 70) {
            reply = player.Get(ChatPath(team.id));
          } else if (roll < 90) {
            reply = player.Post("/app/chat/save", {{"teamId", team.id}, {"descn", "Thanks for the lives!"}});
          } else {
            reply = player.Get("/app/user/info/me");
          }
          outcome.latencies_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
          ++outcome.requests;
          if (!Succeeded(reply)) ++outcome.failures;
        }
      });
    }
  }
  Outcome total;
  total.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for (Outcome& outcome : outcomes) {
    total.requests += outcome.requests;
    total.failures += outcome.failures;
    total.latencies_ms.insert(total.latencies_ms.end(), outcome.latencies_ms.begin(), outcome.latencies_ms.end());
  }
  return total;
}

double Percentile(std::vector<double>& values, double fraction) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  CLI::App command_line("Loads a team server on this machine with one busy team's requests");
  command_line.option_defaults()->always_capture_default();
  command_line.add_option("--port", settings.port, "The server's port on 127.0.0.1")->check(CLI::Range(1, 65535));
  command_line.add_option("--connections", settings.connections, "Connections at once, one run for each")
      ->check(CLI::Range(1, kMaxConnections));
  command_line.add_option("--seconds", settings.seconds, "Longest time of each run")->check(CLI::Range(1, kMaxSeconds));
  command_line.add_option("--requests", settings.requests, "Most requests of each run")
      ->check(CLI::Range(1, kMaxRequests));
  command_line.add_option("--grow-to", settings.grow_to, "Chat lines the team holds before the runs begin")
      ->check(CLI::Range(0, kMaxLines));
  command_line.add_flag("--lobby", settings.lobby,
                        "Send the requests of players looking for a team rather than those of a chatting team");
  command_line.add_option("--crowd", settings.crowd, "Players who log in and post a level before the runs")
      ->check(CLI::Range(0, kMaxCrowd));
  command_line.add_option("--crowd-teams", settings.crowd_teams, "Teams that the crowd founds")
      ->check(CLI::Range(0, kMaxCrowd));
  CLI11_PARSE(command_line, argc, argv);

  try {
    const std::string origin = fmt::format("http://127.0.0.1:{}", settings.port);
    if (settings.crowd > 0) GatherCrowd(origin, settings.crowd, std::min(settings.crowd_teams, settings.crowd));
    const Team team = Gather(origin);
    Grow(team, settings.grow_to, std::max(settings.connections.back(), 4));
    fmt::print("team {} holds {} chat lines\n", team.id, ChatLength(team));
    for (const int connections : settings.connections) {
      const std::string load_before = LoadAverage();
      Outcome outcome = Run(team, settings, connections);
      fmt::print(
          "{:3} connections: {} requests in {:.1f} s, {:.0f} a second, {} failed; latency median {:.2f} ms, 99th "
          "percentile {:.2f} ms; load average {} before, {} after; the chat now holds {} lines\n",
          connections, outcome.requests, outcome.seconds, static_cast<double>(outcome.requests) / outcome.seconds,
          outcome.failures, Percentile(outcome.latencies_ms, 0.5), Percentile(outcome.latencies_ms, 0.99), load_before,
          LoadAverage(), ChatLength(team));
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvane-team-load: {}\n", error.what());
    return 1;
  }
  return 0;
}
