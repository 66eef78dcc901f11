#include "server/http_listener.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvane::server {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kWorkerThreads = 8;
// Far above what the game's requests need: a token and a few short headers.
constexpr size_t kMaxHeaderBytes = 16 * 1024;
constexpr size_t kReadChunk = 4096;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kBadRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kTooSlow = "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kHeadersTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

void Close(socket_t sock) {
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
}

// A last word to a client that is about to be dropped; a full buffer loses it, which is no loss.
void SendAndClose(socket_t sock, std::string_view text) {
  (void)::send(sock, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  Close(sock);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

struct Header {
  std::string_view name;
  std::string_view value;  // Without the blanks around it.
};

// Nothing for a line without a colon.
std::optional<Header> SplitHeader(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  return Header{.name = line.substr(0, colon), .value = value};
}

// The value of the first header of that name in a header block.
std::optional<std::string_view> HeaderValue(std::string_view headers, std::string_view name) {
  size_t line_start = headers.find("\r\n");  // Skips the request line.
  while (line_start != std::string_view::npos) {
    line_start += 2;
    const size_t line_end = std::min(headers.find("\r\n", line_start), headers.size());
    const auto header = SplitHeader(headers.substr(line_start, line_end - line_start));
    if (header && EqualsIgnoringCase(header->name, name)) return header->value;
    if (line_end >= headers.size()) break;
    line_start = line_end;
  }
  return std::nullopt;
}

// Whether a character may stand in a header's name.
bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Control characters other than the tab end a line for some readers and cut a text short for others.
bool HoldsControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 && c != '\t') || code == 0x7f;
  });
}

// How a request's body is delimited, as its header block (without the blank line that ends it) declares it.
struct Framing {
  std::optional<uint64_t> length;  // Content-Length.
  bool encoded = false;            // Transfer-Encoding, whatever its value.
};

// Nothing when the block can be read in more than one way: a bare line break or another control character, a folded
// line, a name with blanks before its colon, a length that is not plain digits, two lengths, or a length beside an
// encoding. A proxy in front could read such a request differently from this server, so that a request hides inside
// another.
std::optional<Framing> ReadFraming(std::string_view headers) {
  Framing framing;
  size_t line_start = headers.find("\r\n");  // Skips the request line.
  if (HoldsControlCharacter(headers.substr(0, line_start))) return std::nullopt;
  while (line_start != std::string_view::npos) {
    line_start += 2;
    const size_t line_end = std::min(headers.find("\r\n", line_start), headers.size());
    const std::string_view line = headers.substr(line_start, line_end - line_start);
    const auto header = SplitHeader(line);
    if (!header || header->name.empty() || HoldsControlCharacter(line) ||
        !std::ranges::all_of(header->name, IsNameCharacter)) {
      return std::nullopt;
    }
    const auto [name, value] = *header;
    if (EqualsIgnoringCase(name, "Transfer-Encoding")) framing.encoded = true;
    if (EqualsIgnoringCase(name, "Content-Length")) {
      uint64_t length = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      const bool digits = !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
      if (framing.length || !digits || error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
      framing.length = length;
    }
    if (line_end >= headers.size()) break;
    line_start = line_end;
  }
  if (framing.length && framing.encoded) return std::nullopt;
  return framing;
}

// Takes out every "Expect: 100-continue" header, which the gatherer has met by the time the request is whole: one
// left in, a repeated one too, the parser would answer a second time, and after the body too.
void DropExpectation(std::string& request) {
  size_t header_end = request.find(kHeaderEnd);
  if (header_end == std::string::npos) return;
  // Each line is taken with the line break before it, so that the request line stays and the blank line ends the walk.
  for (size_t line_start = request.find("\r\n"); line_start < header_end;) {
    const size_t line_end = request.find("\r\n", line_start + 2);
    const auto header = SplitHeader(std::string_view(request).substr(line_start + 2, line_end - line_start - 2));
    if (header && EqualsIgnoringCase(header->name, "Expect") && EqualsIgnoringCase(header->value, "100-continue")) {
      request.erase(line_start, line_end - line_start);
      header_end -= line_end - line_start;
    } else {
      line_start = line_end;
    }
  }
}

// Feeds the gathered request to the request parser and writes the answer to the connection.
class GatheredStream : public httplib::Stream {
 public:
  GatheredStream(socket_t sock, const std::string& request) : sock_(sock), request_(request) {}

  bool is_readable() const override { return position_ < request_.size(); }
  bool is_writable() const override {
    pollfd entry{.fd = sock_, .events = POLLOUT, .revents = 0};
    return ::poll(&entry, 1, kWriteTimeoutMs) > 0 && (entry.revents & POLLOUT) != 0;
  }
  ssize_t read(char* ptr, size_t size) override {
    const size_t count = std::min(size, request_.size() - position_);
    std::copy_n(request_.data() + position_, count, ptr);
    position_ += count;
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    return ::send(sock_, ptr, size, MSG_NOSIGNAL);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  static constexpr int kWriteTimeoutMs = 5000;

  void Address(bool remote, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if ((remote ? ::getpeername(sock_, generic, &length) : ::getsockname(sock_, generic, &length)) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
      ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
      port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
      const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
      ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
      port = ntohs(v6->sin6_port);
    }
    ip = text;
  }

  socket_t sock_;
  const std::string& request_;
  size_t position_ = 0;
};

// Older releases of the HTTP library return nothing from enqueue, newer ones whether the task was taken.
using EnqueueResult = decltype(std::declval<httplib::TaskQueue&>().enqueue(std::function<void()>()));

// Runs each connection's task at once on the accept thread; the task only hands the connection on.
class HandOver : public httplib::TaskQueue {
 public:
  EnqueueResult enqueue(std::function<void()> fn) override {
    fn();
    return static_cast<EnqueueResult>(true);  // Taken, where the library asks.
  }
  void shutdown() override {}
};

}  // namespace

// Reads all connections' requests on one thread, with poll, until each has arrived whole or run out of time.
class HttpListener::Gatherer {
 public:
  using Arrived = std::function<void(socket_t, std::string)>;

  Gatherer(std::chrono::milliseconds time_limit, size_t max_body, Arrived arrived)
      : time_limit_(time_limit), max_body_(max_body), arrived_(std::move(arrived)) {
    if (::pipe(wake_) != 0) throw std::runtime_error("cannot make the gatherer's pipe");
    thread_ = std::thread([this] { Run(); });
  }

  ~Gatherer() {
    stopping_ = true;
    Wake();
    thread_.join();
    for (const Connection& connection : connections_) Close(connection.sock);
    for (const socket_t sock : incoming_) Close(sock);
    ::close(wake_[0]);
    ::close(wake_[1]);
  }

  void Add(socket_t sock) {
    {
      const std::lock_guard lock(mutex_);
      incoming_.push_back(sock);
    }
    Wake();
  }

 private:
  struct Connection {
    socket_t sock;
    SteadyClock::time_point deadline;
    std::string bytes;
    size_t header_end = 0;  // Where the blank line after the headers begins, once it has arrived.
    size_t needed = 0;      // The whole request's length, once its headers have arrived.
    bool continued = false;
  };

  void Wake() {
    const char byte = 0;
    (void)!::write(wake_[1], &byte, 1);
  }

  void TakeIncoming() {
    const std::lock_guard lock(mutex_);
    const auto now = SteadyClock::now();
    for (const socket_t sock : incoming_) {
      connections_.push_back({.sock = sock, .deadline = now + time_limit_, .bytes = {}});
      // The oldest is the likeliest to be one of many slow clients.
      if (connections_.size() > kMaxGathering) {
        Close(connections_.front().sock);
        connections_.pop_front();
      }
    }
    incoming_.clear();
  }

  // Reads what has come; false when the connection is finished with, one way or the other.
  bool Read(Connection& connection) {
    char chunk[kReadChunk];
    // A client may stop sending once its request is out and still wait for the answer, so the end of its data
    // only drops a request that is not whole.
    bool ended = false;
    for (;;) {
      const ssize_t count = ::recv(connection.sock, chunk, sizeof chunk, MSG_DONTWAIT);
      if (count > 0) {
        connection.bytes.append(chunk, static_cast<size_t>(count));
        if (connection.bytes.size() >= kMaxHeaderBytes + max_body_) break;
        continue;
      }
      if (count == 0) {
        ended = true;
        break;
      }
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      if (errno == EINTR) continue;
      Close(connection.sock);  // The connection broke.
      return false;
    }
    if (connection.needed == 0) {
      const size_t end = connection.bytes.find(kHeaderEnd);
      if (end == std::string::npos) {
        if (connection.bytes.size() > kMaxHeaderBytes) {
          SendAndClose(connection.sock, kHeadersTooLarge);
        } else if (ended) {
          Close(connection.sock);
        }
        return !ended && connection.bytes.size() <= kMaxHeaderBytes;
      }
      if (end > kMaxHeaderBytes) {
        SendAndClose(connection.sock, kHeadersTooLarge);
        return false;
      }
      const auto body = DeclaredBody(std::string_view(connection.bytes).substr(0, end));
      if (!body) {
        SendAndClose(connection.sock, kBadRequest);
        return false;
      }
      connection.header_end = end;
      connection.needed = end + kHeaderEnd.size() + *body;
    }
    if (connection.bytes.size() >= connection.needed) {
      DropExpectation(connection.bytes);
      arrived_(connection.sock, std::move(connection.bytes));
      return false;
    }
    if (ended) {
      Close(connection.sock);  // The client went away before its request was whole.
      return false;
    }
    if (!connection.continued) {
      // The body's first bytes may have come, and a line of them may look like a header.
      const auto expect = HeaderValue(std::string_view(connection.bytes).substr(0, connection.header_end), "Expect");
      if (expect && EqualsIgnoringCase(*expect, "100-continue")) {
        (void)::send(connection.sock, kContinue.data(), kContinue.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      }
      connection.continued = true;
    }
    return true;
  }

  // The body that is worth waiting for, or nothing when the framing is ambiguous. A body that is too long or
  // encoded is not waited for: the request goes on without it and the server refuses it.
  std::optional<size_t> DeclaredBody(std::string_view headers) const {
    const auto framing = ReadFraming(headers);
    if (!framing) return std::nullopt;
    if (framing->encoded || !framing->length || *framing->length > max_body_) return 0;
    return static_cast<size_t>(*framing->length);
  }

  void Run() {
    std::vector<pollfd> entries;
    while (!stopping_) {
      TakeIncoming();
      entries.assign(1, pollfd{.fd = wake_[0], .events = POLLIN, .revents = 0});
      auto soonest = SteadyClock::time_point::max();
      for (const Connection& connection : connections_) {
        entries.push_back({.fd = connection.sock, .events = POLLIN, .revents = 0});
        soonest = std::min(soonest, connection.deadline);
      }
      int timeout_ms = -1;
      if (!connections_.empty()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - SteadyClock::now());
        timeout_ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
      }
      if (::poll(entries.data(), entries.size(), timeout_ms) < 0 && errno != EINTR) break;

      if (entries[0].revents != 0) {
        char drain[64];
        (void)!::read(wake_[0], drain, sizeof drain);
      }
      const auto now = SteadyClock::now();
      std::deque<Connection> kept;
      for (size_t i = 0; i < connections_.size(); ++i) {
        Connection& connection = connections_[i];
        if (entries[i + 1].revents != 0 && !Read(connection)) continue;
        if (now >= connection.deadline) {
          SendAndClose(connection.sock, kTooSlow);
          continue;
        }
        kept.push_back(std::move(connection));
      }
      connections_ = std::move(kept);
    }
  }

  const std::chrono::milliseconds time_limit_;
  const size_t max_body_;
  const Arrived arrived_;
  int wake_[2] = {-1, -1};
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::vector<socket_t> incoming_;      // Guarded by mutex_.
  std::deque<Connection> connections_;  // Only the gatherer's thread touches these, in order of arrival.
  std::thread thread_;
};

HttpListener::HttpListener() {
  new_task_queue = [] { return new HandOver; };
  // The library's own default is no limit at all.
  set_payload_max_length(kLargestBody);
  // Each connection carries one request, so that none stays open between requests.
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

  workers_ = std::make_unique<httplib::ThreadPool>(kWorkerThreads);
  // The parser is held to the same limit, so that it never expects a body that was not waited for.
  payload_max_length_ = std::min(payload_max_length_, kLargestBody);
  gatherer_ = std::make_unique<Gatherer>(time_limit_, payload_max_length_, [this](socket_t sock, std::string request) {
    // The pool takes copyable jobs only.
    auto shared = std::make_shared<std::string>(std::move(request));
    workers_->enqueue([this, sock, shared] { Answer(sock, *shared); });
  });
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
  gatherer_.reset();
  workers_->shutdown();
  workers_.reset();
}

bool HttpListener::process_and_close_socket(socket_t sock) {
  gatherer_->Add(sock);
  return true;
}

void HttpListener::Answer(socket_t sock, const std::string& request) {
  GatheredStream stream(sock, request);
  bool closed = false;
  // Newer releases of the HTTP library are given both ends' addresses instead of asking the stream.
  [&](auto& server) {
    if constexpr (requires { server.process_request(stream, true, closed, nullptr); }) {
      server.process_request(stream, true, closed, nullptr);
    } else {
      std::string remote_ip, local_ip;
      int remote_port = 0, local_port = 0;
      stream.get_remote_ip_and_port(remote_ip, remote_port);
      stream.get_local_ip_and_port(local_ip, local_port);
      server.process_request(stream, remote_ip, remote_port, local_ip, local_port, true, closed, nullptr);
    }
  }(*this);
  Close(sock);
}

}  // namespace orvane::server
