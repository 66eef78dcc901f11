#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace orvane {

// The stand-in team and date server. It listens from construction to destruction, on threads of its own.
class TeamServer {
 public:
  // Gives the local time. It is called on the server's threads.
  using Clock = std::function<std::chrono::local_seconds()>;

  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;                    // 0 takes any free port.
    std::filesystem::path database;  // Empty keeps everything in memory.
    Clock clock;                     // Empty reads the system's clock.
    // How long a request, headers and body, may take to arrive; a slower one is answered 408 and dropped.
    std::chrono::milliseconds request_time_limit{10'000};
    // Reads every page of the database before it serves, so that one damaged past the pages that opening reads is
    // reported as damaged and not left to fail each request that reaches the damage. It takes time that grows with
    // the database.
    bool check_every_page = false;
    // Connections still arriving or being answered at once; a new one beyond this drops the oldest.
    size_t max_connections = 512;
    // Whole requests waiting for a worker at once; one beyond this is answered 503, which the game takes as a server
    // that cannot be reached now.
    size_t max_waiting = 256;
  };

  // The database file holds something else, or is corrupt.
  class DamagedDatabase : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Throws DamagedDatabase, or std::runtime_error when the database cannot be opened or the port cannot be bound.
  explicit TeamServer(Options options);
  ~TeamServer();

  int port() const { return port_; }
  // Scheme, host and port, such as "http://127.0.0.1:8080".
  const std::string& origin() const { return origin_; }
  // The base addresses that the game's client is given.
  std::string team_address() const;
  std::string date_address() const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
  int port_ = 0;
  std::string origin_;
};

}  // namespace orvane
