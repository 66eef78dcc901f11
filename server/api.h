#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "server/database.h"
#include "server/request.h"
#include "server/team_names.h"
#include "server/team_server.h"

namespace orvane::server {

inline constexpr std::string_view kTeamBasePath = "/kestrin";
inline constexpr std::string_view kDateBasePath = "/social_app";

struct Endpoint;

// Finds a request's endpoint, checks its token and runs it in one transaction. Safe to call from several threads.
class Api {
 public:
  // `check_every_page` reads the whole database first, and throws TeamServer::DamagedDatabase when it is damaged.
  Api(const std::filesystem::path& database, TeamServer::Clock clock, bool check_every_page = false);

  // The reply envelope as JSON text, or nothing when there is no such endpoint.
  std::optional<std::string> Answer(const Request& request);

 private:
  Json Run(const Endpoint& endpoint, const Request& request, std::string_view path_id);
  // Logs a failure unless it is the one that the last request failed with too: a full disk fails every write.
  void ReportFailure(const Endpoint& endpoint, const std::string& failure);

  TeamServer::Clock clock_;
  std::mutex mutex_;  // Guards the members below.
  Database database_;
  std::minstd_rand random_;  // Only shuffles lists; its fixed seed lets scripted runs repeat.
  KeywordMatches keyword_matches_;
  std::string last_failure_;  // Empty once a write has succeeded.
};

}  // namespace orvane::server
