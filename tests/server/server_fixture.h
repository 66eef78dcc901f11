#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/team_server.h"
#include "server/testing/remote_player.h"

namespace orvane {

using nlohmann::json;

// A server with a settable clock. Ann (level 119) leads the Foxes, where Bob is a member; Cat (level 299) leads the
// Owls; Dan has no team.
class ServerTest : public testing::Test {
 protected:
  static constexpr const char* kStartText = "2025-03-07 09:05:00";

  ServerTest() { bob.Join(foxes); }

  void Advance(std::chrono::seconds time) { now = now.load() + time; }
  RemotePlayer NewPlayer(const std::string& name) const { return {server.origin(), name}; }
  // A team whose score is its leader's level to play next, after the level won.
  static int Found(const RemotePlayer& leader, const std::string& name, int level_won) {
    leader.Post("/app/user/update/level", {{"level", level_won}}).Data();
    return leader.CreateTeam(name, level_won + 1);
  }

  static std::string Path(const std::string& front, int id, const std::string& back = "") {
    return front + std::to_string(id) + back;
  }
  static json List(const RemotePlayer& reader, const std::string& path) { return reader.Get(path).Data().at("list"); }
  static std::vector<json> Column(const json& records, const char* member) {
    std::vector<json> values;
    for (const json& record : records) values.push_back(record.at(member));
    return values;
  }
  static std::vector<std::string> FeedPaths(int team) {
    return {Path("/app/chat/list/team/", team), Path("/app/lives/list?teamId=", team),
            Path("/app/order/list/teams/", team), Path("/app/team/gift/list/team/", team)};
  }

  // All that the players can see, to show that a refusal changed nothing.
  json Everything() const {
    json all{List(ann, "/app/user/list"), List(ann, "/app/team/list")};
    for (const std::string& path : FeedPaths(foxes)) all.push_back(List(ann, path));
    for (const std::string& path : FeedPaths(owls)) all.push_back(List(cat, path));
    return all;
  }

  std::atomic<std::chrono::local_seconds> now{std::chrono::local_days{std::chrono::year{2025} / 3 / 7} +
                                              std::chrono::hours{9} + std::chrono::minutes{5}};
  TeamServer server{{.clock = [this] { return now.load(); }}};
  RemotePlayer ann = NewPlayer("Ann");
  RemotePlayer bob = NewPlayer("Bob");
  RemotePlayer cat = NewPlayer("Cat");
  RemotePlayer dan = NewPlayer("Dan");
  int foxes = Found(ann, "Red Foxes", 119);
  int owls = Found(cat, "Owls", 299);
};

// Whether a record has at least the expected members, with those values.
inline testing::AssertionResult HasMembers(const json& record, const json& expected) {
  for (const auto& [name, value] : expected.items()) {
    if (!record.contains(name) || record[name] != value) {
      return testing::AssertionFailure() << name << " should be " << value.dump() << " in " << record.dump();
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace orvane
