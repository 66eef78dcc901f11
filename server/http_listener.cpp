#include "server/http_listener.h"

#include <stdexcept>

#include <fmt/format.h>

namespace orvane::server {
namespace {

constexpr size_t kWorkerThreads = 8;

}  // namespace

HttpListener::HttpListener() {
  new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  // An idle connection would occupy a worker and hold up stopping.
  set_keep_alive_max_count(1);
  set_tcp_nodelay(true);
  // The default also lets a second server share the port, and each would get half of the requests.
  set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
}

HttpListener::~HttpListener() { Stop(); }

int HttpListener::Start(const std::string& host, int port) {
  int bound = port;
  if (port == 0) {
    bound = bind_to_any_port(host);
  } else if (!bind_to_port(host, port)) {
    bound = -1;
  }
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));

  // The built-in backlog of 5 barely holds one feed poll, and a dropped connection is retried only after a second.
  ::listen(svr_sock_, SOMAXCONN);
  thread_ = std::thread([this] { listen_after_bind(); });
  // A stop that came before the accept loop has begun would be lost.
  while (!is_running()) std::this_thread::yield();
  return bound;
}

void HttpListener::Stop() {
  if (!thread_.joinable()) return;
  stop();
  thread_.join();
}

}  // namespace orvane::server
