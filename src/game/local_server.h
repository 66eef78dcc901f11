#pragma once

#include <memory>
#include <string_view>

#include "engine/core/singleton.h"

namespace orvane {

class TeamServer;

/// The stand-in team and date server inside the game's own process, on a free loopback port. It reads the game's
/// calendar and keeps its database in the data folder.
class LocalServer : public Singleton<LocalServer> {
 public:
  /// A server that cannot be started is logged, and the game goes on as if the server were down.
  LocalServer();
  ~LocalServer() override;

  /// Null when it could not be started.
  const TeamServer* server() const { return server_.get(); }

 private:
  std::unique_ptr<TeamServer> server_;
};

/// Points the team client at `address`, or else at the addresses in the settings, or else at the stand-in server.
void ChooseTeamServer(std::string_view address);

}  // namespace orvane
