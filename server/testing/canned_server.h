#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// A loopback HTTP server for tests, which records what it is asked and answers whatever the test likes: error
// statuses, garbage, or nothing for a long time.
class CannedServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // Path and query, as sent.
    std::string body;
    std::string content_type;
    std::string token;  // Empty when the header is empty or missing.
  };
  struct Reply {
    std::string body;
    int status = 200;
  };
  // Runs on the server's threads, and may block.
  using Responder = std::function<Reply(const Request&)>;

  explicit CannedServer(Responder responder);
  // Gives every request the same reply.
  explicit CannedServer(const Reply& reply);
  ~CannedServer();

  // Scheme, host and port.
  std::string origin() const;
  // In order of arrival.
  std::vector<Request> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace orvane
