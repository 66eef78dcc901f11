#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/calendar.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/app.h"
#include "engine/ui/button.h"
#include "server/team_server.h"
#include "server/testing/canned_server.h"
#include "server/testing/remote_player.h"
#include "tests/support/game_test.h"

namespace orvane {

// Several players on one team server, each on a device of their own. One game runs at a time: `Play` puts the next
// player's device in the hand, on the calendar where the last one left it. The server keeps the game's time, so the
// feed's texts and the game's countdowns agree.
class TeamPlayTest : public GameTest {
 protected:
  TeamPlayTest() {
    options.team_server = proxy.origin();
    options.data_folder = root_ / "A";
    options.prepare = [this] {
      const std::lock_guard lock(mutex_);
      calendar_ = App::Current().options().calendar;
    };
  }

  static inline const CannedServer::Reply kRefusal{.body = R"({"msg":"not now","code":500,"data":null})"};
  static inline const CannedServer::Reply kNetworkFailure{.body = "", .status = 502};

  // From now on, the games' requests whose path holds `path` get `reply` in place of the server's answer.
  void Intercept(const std::string& path, const CannedServer::Reply& reply) {
    const std::lock_guard lock(mutex_);
    interceptions_.emplace_back(path, reply);
  }
  void StopIntercepting() {
    const std::lock_guard lock(mutex_);
    interceptions_.clear();
  }
  // How many of the games' requests had a path holding `path`.
  long Sent(const std::string& path) const {
    return std::ranges::count_if(proxy.requests(),
                                 [&](const auto& request) { return request.target.find(path) != std::string::npos; });
  }

  // Starts the game of player "A", "B", … at the calendar's present.
  void Play(const std::string& who) {
    options.now = Calendar()->Now();
    options.data_folder = root_ / who;
    StartAfresh();
  }

  // Another player, outside any game, who talks to the server directly.
  RemotePlayer Remote(const std::string& name) const { return {server.origin(), name}; }
  // The player of a game's device, outside the game: logs in with the game's login id.
  RemotePlayer SameDevice(const std::string& login_id) const {
    RemotePlayer player(server.origin());
    player.token = player.Post("/app/account/login", {{"loginId", login_id}}).Data().at("token");
    player.id = player.Profile().at("id");
    return player;
  }
  // The server's record of the team of that name.
  nlohmann::json TeamNamed(const std::string& name) const {
    const nlohmann::json page = Remote("Observer").Get("/app/team/list?pageNo=1&limit=50&keyWord=" + name).Data();
    for (const auto& team : page["list"]) {
      if (team["teamName"] == name) return team;
    }
    return nullptr;
  }
  // The first text shown on the first visible node of that name, or in its subtree; empty when there is none. With
  // `within`, the node is looked for below the first node of that name.
  std::string TextOf(const std::string& name, const std::string& within = "") {
    const std::string tree = Run("tree");
    const size_t from = within.empty() ? 0 : tree.find(" " + within + " ");
    if (from == std::string::npos) return {};
    const size_t at = tree.find(" " + name + " ", from);
    if (at == std::string::npos) return {};
    const size_t open = tree.find('"', at) + 1;
    return tree.substr(open, tree.find('"', open) - open);
  }

  // Two taps closer together than touches can come, so that the second finds the first one's request still running.
  void TapTwiceInOneFrame(std::string_view target) {
    Button& button = NodeAt(target).Get<Button>();
    button.Click();
    button.Click();
  }

  // Player A, at level 120, creates the Foxes for players from level 100 on; `then` checks the outcome.
  void CreateFoxes(std::string_view then = "until Myteam 5") {
    Run(R"(set GameConfig.walletData.curLevel 120
set GameConfig.walletData.coin 150
home quiet
tap teamTab
tap createTab
tap nameInput
type Foxes
tap required/rightBtn
tap required/rightBtn
tap createBtn
)" + std::string(then));
  }

  // Finds the Foxes on the search panel and opens their details.
  void FindFoxes() {
    Run(R"(home quiet
tap teamTab
tap searchTab
tap keyword
type Fox
tap searchBtn
tap viewBtn
until TeamInfo/bg/body/infoBg/actions/joinBtn 3)");
  }

  // Player A's Foxes, which player B joins at level 120.
  void FoundFoxesWithB() {
    CreateFoxes();
    Play("B");
    Set("GameConfig.walletData.curLevel", JsonValue(120));
    FindFoxes();
    Run("tap TeamInfo/bg/body/infoBg/actions/joinBtn\nuntil Myteam 5");
  }

  // A share of it, since the server's threads ask for the time while the next game puts its own calendar in place.
  std::shared_ptr<orvane::Calendar> Calendar() const {
    const std::lock_guard lock(mutex_);
    return calendar_;
  }

  mutable std::mutex mutex_;
  std::shared_ptr<orvane::Calendar> calendar_ = std::make_shared<orvane::Calendar>();
  // Apart for each test, also when several test programs run at once.
  TemporaryFolder temporary_{"orvane-team-play"};
  std::filesystem::path root_ = temporary_.path();
  TeamServer server{
      {.clock = [this] { return std::chrono::local_seconds{std::chrono::seconds{Calendar()->Now().unix_seconds()}}; }}};
  std::vector<std::pair<std::string, CannedServer::Reply>> interceptions_;
  // The games talk to the server through this, so that a test can make it fail.
  CannedServer proxy{[this](const CannedServer::Request& request) { return Pass(request); }};

 private:
  CannedServer::Reply Pass(const CannedServer::Request& request) {
    {
      const std::lock_guard lock(mutex_);
      for (const auto& [path, reply] : interceptions_) {
        if (request.target.find(path) != std::string::npos) return reply;
      }
    }
    httplib::Client client(server.origin());
    client.set_url_encode(false);
    const httplib::Headers headers{{"token", request.token}};
    const httplib::Result result = request.method == "POST"
                                       ? client.Post(request.target, headers, request.body, request.content_type)
                                       : client.Get(request.target, headers);
    return result ? CannedServer::Reply{.body = result->body, .status = result->status} : kNetworkFailure;
  }
};

}  // namespace orvane
