#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

namespace orvane::server {

// An HTTP server on threads of its own, set up to start and stop at once.
//
// One thread gathers every connection's request, headers and body, while a few workers answer the requests that
// have arrived whole. A client that trickles its request in therefore holds no worker, and one that has not finished
// within the time limit is answered 408 and dropped. A request that cannot be served as it stands is answered at once
// with the error status that says why, and its connection closed: a header block or request line that could be read
// in more than one way (400), a method that is not served (405) or not known (501), a body without a plain length
// (411) or too long (413), a line over 8 KiB (414, 431), or a version other than 1.0 and 1.1 (505).
class HttpListener : public httplib::Server {
 public:
  static constexpr std::chrono::milliseconds kDefaultRequestTimeLimit{10'000};

  // What a crowd of clients may hold of the server at once, so that a flood takes neither every descriptor nor the
  // memory: about one descriptor for each connection and each waiting request, and the bytes of answers not yet taken.
  struct Limits {
    // Connections whose requests are still arriving or whose answers are still being written; a new one beyond this
    // drops the oldest.
    size_t connections = 512;
    // Whole requests that wait for a worker or are being answered; one that arrives beyond this is answered 503,
    // which the game takes as a server that cannot be reached now, and closed.
    size_t waiting = 256;
    // Bytes of answers that their clients have not taken yet; an answer beyond this drops the connection that has
    // been writing longest.
    size_t unsent_bytes = 64 * 1024 * 1024;
  };
  // The longest body that is waited for, also where set_payload_max_length asks for more: each connection's request
  // is held whole in memory until it is answered.
  static constexpr size_t kLargestBody = 1024 * 1024;

  HttpListener();
  ~HttpListener() override;

  // How long a whole request may take to arrive, from its connection's accept. Set it before Start.
  void set_request_time_limit(std::chrono::milliseconds limit) { time_limit_ = limit; }
  // The methods that are served, all that the request parser routes unless set. A request with another method of
  // HTTP is answered 405, and one with a method that HTTP does not know 501. Set them before Start.
  void set_methods(std::vector<std::string> methods) { methods_ = std::move(methods); }
  // Set them before Start; a limit of 0 is taken as 1. Start lowers them where the process may not open as many
  // descriptors as they would take.
  void set_limits(const Limits& limits) { limits_ = limits; }
  // The limits held to, once started.
  const Limits& limits() const { return limits_; }

  // Returns the port that was bound; 0 asks for a free one. Throws std::runtime_error when it cannot listen.
  int Start(const std::string& host, int port);
  // Returns when the requests being served have been answered; those still arriving are dropped.
  void Stop();

 private:
  class Gatherer;

  // Accepts connections and hands them to the gatherer until Stop. A failure that may pass, such as running out of
  // descriptors or memory, is waited out; it never ends the accepting.
  void Accept(socket_t listening);
  // Not used: connections are accepted by Accept.
  bool process_and_close_socket(socket_t sock) override;
  // Called on a worker with the whole request that arrived on a connection; answers it, and hands the connection
  // back to the gatherer, which writes what the client has not taken yet and closes it.
  void Answer(socket_t sock, const std::string& request);

  std::chrono::milliseconds time_limit_ = kDefaultRequestTimeLimit;
  Limits limits_;
  std::vector<std::string> methods_{"GET", "HEAD", "POST", "PUT", "DELETE", "OPTIONS", "PATCH"};
  std::unique_ptr<httplib::ThreadPool> workers_;
  std::unique_ptr<Gatherer> gatherer_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace orvane::server
