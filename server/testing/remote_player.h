#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace orvane {

// Another player, for tests and benchmarks: talks to a team server over blocking HTTP, without a game around it.
// Paths are given from the team base address, such as "/app/user/info/me".
class RemotePlayer {
 public:
  struct Reply {
    int status = 0;  // 0 when the server could not be reached.
    std::string body;

    bool Succeeded() const;
    bool Refused() const;
    // The envelope's data. Throws unless the request succeeded.
    nlohmann::json Data() const;
  };

  // Someone who has not logged in. `origin` is the server's scheme, host and port.
  explicit RemotePlayer(std::string origin);
  // Logs in and posts the name. The same name is the same player.
  RemotePlayer(std::string origin, const std::string& name);

  Reply Get(const std::string& path) const;
  Reply Post(const std::string& path, const nlohmann::json& body = {}) const;
  Reply PostText(const std::string& path, const std::string& body) const;
  // Asks the date server.
  Reply GetDate() const;

  // These throw when the server refuses.
  nlohmann::json Profile() const;
  int CreateTeam(const std::string& name, int score = 1) const;
  void Join(int team) const;
  int Say(int team, const std::string& text) const;
  int AskForLives(int team) const;
  int AskForPotions(int team) const;
  int AskForCard(int team, const std::string& card) const;

  std::string origin;
  std::string token;
  int id = 0;
};

}  // namespace orvane
