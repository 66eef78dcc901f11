/*
 * Chooses which server the team client talks to, and runs one inside the process when no other
 * address is known. ChooseTeamServer asks for the LocalServer singleton only if an address is
 * still empty, and the singleton's constructor then opens the database through StartServer. A
 * failed start leaves a null server, which ChooseTeamServer accepts by leaving the addresses
 * empty.
 */
#include "game/local_server.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "engine/storage/safe_files.h"
#include "engine/storage/storage.h"
#include "foundation/team/team_manager.h"
#include "server/team_server.h"

namespace orvane {
namespace {

constexpr std::string_view kDatabaseName = "team-server.db";

std::unique_ptr<TeamServer> StartServer() {
  const TeamServer::Options options{
      .database = Storage::Instance().folder() / kDatabaseName,
      .clock =
          [calendar = App::Current().options().calendar] {
            return std::chrono::local_seconds{std::chrono::seconds{calendar->Now().unix_seconds()}};
          },
      // The player's own database is small, and one damaged past its first pages would fail every team request at
      // every start: it is set aside as one that SQLite cannot open is.
      .check_every_page = true};
  try {
    return std::make_unique<TeamServer>(options);
  } catch (const TeamServer::DamagedDatabase& error) {
    // SetAside is called as an argument of this log line, so removing the line would also stop the
    // damaged file from being moved out of the way for the second attempt.
    LogError("{} cannot be read ({}); {}", kDatabaseName, error.what(),
             SetAside(Storage::Instance().descriptor(), std::string(kDatabaseName)));
    // A second failure is not caught here and passes on to the caller.
    return std::make_unique<TeamServer>(options);
  }
}

}  // namespace

LocalServer::LocalServer() {
  try {
    server_ = StartServer();
  } catch (const std::runtime_error& error) {
    LogError("The local team server cannot start, so teams are unavailable until the game starts again: {}",
             error.what());
  }
}

LocalServer::~LocalServer() = default;

void ChooseTeamServer(std::string_view address) {
  TeamManager& client = TeamManager::Instance();
  if (!address.empty()) {
    client.SetTeamServer(address);
    client.SetDateServer(address);
  }
  // Returning here keeps the local server from being created when both addresses are known.
  if (!client.team_address().empty() && !client.date_address().empty()) return;

  const TeamServer* stand_in = LocalServer::Instance().server();
  if (!stand_in) return;
  if (client.team_address().empty()) client.SetTeamServer(stand_in->team_address());
  if (client.date_address().empty()) client.SetDateServer(stand_in->date_address());
}

}  // namespace orvane
