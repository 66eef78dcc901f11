/*
 * Listens on a free loopback port from construction on, and answers each GET or POST with what the
 * responder returns for it.
 */
#include "server/testing/canned_server.h"

#include <mutex>

#include "server/http_listener.h"

namespace orvane {

struct CannedServer::State {
  std::mutex mutex;
  std::vector<Request> requests;
  server::HttpListener http;
  int port = 0;
};

CannedServer::CannedServer(Responder responder) : state_(std::make_unique<State>()) {
  const httplib::Server::Handler handler = [this, responder](const httplib::Request& in, httplib::Response& out) {
    const Request request{in.method, in.target, in.body, in.get_header_value("Content-Type"),
                          in.get_header_value("token")};
    {
      // The lock ends before the responder runs, so one that blocks holds up neither requests()
      // nor the recording of other requests.
      const std::lock_guard lock(state_->mutex);
      state_->requests.push_back(request);
    }
    const Reply reply = responder(request);
    out.status = reply.status;
    out.set_content(reply.body, "application/json");
  };
  state_->http.Get(".*", handler).Post(".*", handler);
  state_->port = state_->http.Start("127.0.0.1", 0);
}

CannedServer::CannedServer(const Reply& reply) : CannedServer([reply](const Request&) { return reply; }) {}

// The handler reaches state_ through this, so the server must stop while both still exist.
CannedServer::~CannedServer() { state_->http.Stop(); }

std::string CannedServer::origin() const { return "http://127.0.0.1:" + std::to_string(state_->port); }

std::vector<CannedServer::Request> CannedServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace orvane
