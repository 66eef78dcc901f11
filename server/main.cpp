#include <csignal>
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "server/team_server.h"

namespace {

constexpr int kDefaultPort = 8080;
constexpr int kHighestPort = 65535;

void ServeUntilSignalled(const orvane::TeamServer::Options& options) {
  // Blocked before the server's threads exist, so that only the wait below receives them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  const orvane::TeamServer server(options);
  fmt::print("Listening on {}\n", server.origin());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stop_signals, &received);
}

// Each connection and each waiting request holds a descriptor, and the defaults take more than the usual soft
// limit allows: the server takes what the hard limit allows. It holds its bounds to what it gets.
void AllowEveryDescriptor() {
  rlimit allowed{};
  if (::getrlimit(RLIMIT_NOFILE, &allowed) != 0 || allowed.rlim_cur == allowed.rlim_max) return;
  allowed.rlim_cur = allowed.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &allowed);
}

}  // namespace

int main(int argc, char** argv) {
  orvane::TeamServer::Options options{.port = kDefaultPort, .database = "team-server.db"};

  CLI::App command_line("Orvane's stand-in team and date server");
  command_line.option_defaults()->always_capture_default();
  command_line.add_option("--host", options.host, "Address to listen on");
  command_line.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
      ->check(CLI::Range(0, kHighestPort));
  command_line.add_option("--db", options.database, "Database file, created when missing");
  command_line
      .add_option("--max-connections", options.max_connections,
                  "Connections still arriving or being answered at once; beyond it the oldest is dropped")
      ->check(CLI::PositiveNumber);
  command_line
      .add_option("--max-waiting", options.max_waiting,
                  "Whole requests waiting for a worker at once; beyond it a request is answered 503")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(command_line, argc, argv);
  AllowEveryDescriptor();

  try {
    ServeUntilSignalled(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvane-team-server: {}\n", error.what());
    return 1;
  }
  return 0;
}
