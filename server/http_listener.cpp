#include "server/http_listener.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace orvane::server {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kWorkerThreads = 8;
// Far above what the game's requests need: a token and a few short headers.
constexpr size_t kMaxHeaderBytes = 16 * 1024;
// The longest line of a header block, request line or header, without its line break: the request parser takes 8 KiB
// with the line break.
constexpr size_t kLongestLine = 8 * 1024 - 2;
constexpr size_t kReadChunk = 4096;
// A refused client may still be sending. What it sends is read and dropped until it stops, so that the refusal is not
// lost to the reset that closing on unread bytes would send.
constexpr std::chrono::milliseconds kLingerQuiet{200};
constexpr std::chrono::milliseconds kLingerLimit{2000};
// How long the gathering thread pauses before it waits again, when its wait has failed.
constexpr std::chrono::milliseconds kFailedWaitPause{20};
// How long the accepting thread pauses when the process or the system has no descriptor or memory left for a
// connection: the connections waiting to be accepted would otherwise make it try again at once, for as long as that
// lasts.
constexpr std::chrono::milliseconds kFailedAcceptPause{50};
// Descriptors kept free beyond those already open when the listener starts, for the database, its journal and what
// else the process opens later.
constexpr size_t kSpareDescriptors = 64;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// The methods of HTTP; a request with any other is answered 501, and one with a method that the listener does not
// serve 405.
constexpr std::string_view kKnownMethods[] = {"GET",     "HEAD",    "POST",  "PUT",  "DELETE",
                                              "CONNECT", "OPTIONS", "TRACE", "PATCH"};
constexpr std::string_view kVersions[] = {"HTTP/1.0", "HTTP/1.1"};

std::string ErrorAnswer(std::string_view status, std::string_view extra_header = {}) {
  return fmt::format("HTTP/1.1 {}\r\n{}Content-Length: 0\r\nConnection: close\r\n\r\n", status, extra_header);
}

const std::string kBadRequest = ErrorAnswer("400 Bad Request");
const std::string kTooSlow = ErrorAnswer("408 Request Timeout");
const std::string kLengthRequired = ErrorAnswer("411 Length Required");
const std::string kBodyTooLarge = ErrorAnswer("413 Payload Too Large");
const std::string kTargetTooLong = ErrorAnswer("414 URI Too Long");
const std::string kHeadersTooLarge = ErrorAnswer("431 Request Header Fields Too Large");
const std::string kUnknownMethod = ErrorAnswer("501 Not Implemented");
const std::string kUnknownVersion = ErrorAnswer("505 HTTP Version Not Supported");
// Too many requests wait for a worker already; the client may ask again in a moment.
const std::string kBusy = ErrorAnswer("503 Service Unavailable", "Retry-After: 1\r\n");

void Close(socket_t sock) {
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Whether a character may stand in a token: a method or a header's name.
bool IsTokenCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsTokenCharacter); }

// Control characters other than the tab end a line for some readers and cut a text short for others.
bool HoldsControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 && c != '\t') || code == 0x7f;
  });
}

// A line break that is not a carriage return and a line feed together. A client whose lines all end so would never
// send the blank line that ends a header block, and would wait for the time limit.
// Only the line breaks from `from` on are looked at, and a carriage return at the end waits for what follows it.
bool HoldsBareLineBreak(std::string_view bytes, size_t from) {
  for (size_t i = bytes.find_first_of("\r\n", from); i != std::string_view::npos;
       i = bytes.find_first_of("\r\n", i + 1)) {
    if (bytes[i] == '\n' ? i == 0 || bytes[i - 1] != '\r' : i + 1 < bytes.size() && bytes[i + 1] != '\n') return true;
  }
  return false;
}

bool IsVersion(std::string_view text) {
  return text.size() == 8 && text.starts_with("HTTP/") && std::isdigit(static_cast<unsigned char>(text[5])) != 0 &&
         text[6] == '.' && std::isdigit(static_cast<unsigned char>(text[7])) != 0;
}

// What a request's header block says that the gatherer acts on.
struct Head {
  std::string_view method;
  std::optional<uint64_t> length;  // Content-Length.
  bool encoded = false;            // Transfer-Encoding, whatever its value.
  // Where each "Expect: 100-continue" line lies, counted with the line break before it.
  std::vector<std::pair<size_t, size_t>> expectations;
};

// Reads a header block (without the blank line that ends it), or gives the answer that refuses it. A block that could
// be read in more than one way is answered 400: a bare line break or another control character, a folded line, a
// name with blanks before its colon, a length that is not plain digits, two lengths, or a length beside an encoding.
// A proxy in front could read such a request differently from this server, so that a request hides inside another.
std::variant<Head, std::string_view> ReadHead(std::string_view block) {
  Head head;
  const size_t request_end = std::min(block.find("\r\n"), block.size());
  const std::string_view request_line = block.substr(0, request_end);
  if (request_line.size() > kLongestLine) return kTargetTooLong;
  if (HoldsControlCharacter(request_line)) return kBadRequest;
  // The method, the target and the version, one blank apart.
  const size_t first_blank = request_line.find(' ');
  const size_t last_blank = request_line.rfind(' ');
  if (first_blank == std::string_view::npos || last_blank == first_blank) return kBadRequest;
  head.method = request_line.substr(0, first_blank);
  const std::string_view target = request_line.substr(first_blank + 1, last_blank - first_blank - 1);
  const std::string_view version = request_line.substr(last_blank + 1);
  if (!IsToken(head.method) || target.empty() || target.find(' ') != std::string_view::npos || !IsVersion(version)) {
    return kBadRequest;
  }
  if (std::ranges::find(kVersions, version) == std::end(kVersions)) return kUnknownVersion;

  for (size_t line_start = request_end; line_start < block.size();) {
    const size_t line_end = std::min(block.find("\r\n", line_start + 2), block.size());
    const std::string_view line = block.substr(line_start + 2, line_end - line_start - 2);
    if (line.size() > kLongestLine) return kHeadersTooLarge;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)) || HoldsControlCharacter(line)) {
      return kBadRequest;
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = TrimBlanks(line.substr(colon + 1));
    if (EqualsIgnoringCase(name, "Transfer-Encoding")) head.encoded = true;
    if (EqualsIgnoringCase(name, "Content-Length")) {
      uint64_t length = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      const bool digits = !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
      if (head.length || !digits || error != std::errc{} || end != value.data() + value.size()) return kBadRequest;
      head.length = length;
    }
    if (EqualsIgnoringCase(name, "Expect") && EqualsIgnoringCase(value, "100-continue")) {
      head.expectations.emplace_back(line_start, line_end - line_start);
    }
    line_start = line_end;
  }
  if (head.length && head.encoded) return kBadRequest;
  return head;
}

// Feeds the gathered request to the request parser and collects its answer, which the gatherer's thread writes out
// as the client takes it, so that a client that reads slowly or not at all holds no worker.
class GatheredStream : public httplib::Stream {
 public:
  GatheredStream(socket_t sock, const std::string& request) : sock_(sock), request_(request) {}

  bool is_readable() const override { return position_ < request_.size(); }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override {
    const size_t count = std::min(size, request_.size() - position_);
    std::copy_n(request_.data() + position_, count, ptr);
    position_ += count;
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* ptr, size_t size) override {
    answer_.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
  socket_t socket() const override { return sock_; }

  std::string& answer() { return answer_; }

 private:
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
  std::string answer_;
};

// Sends what the connection takes at once: how much, or nothing when it is broken.
std::optional<size_t> SendWhatFits(socket_t sock, std::string_view bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t count = ::send(sock, bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count > 0) {
      sent += static_cast<size_t>(count);
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else {
      return std::nullopt;
    }
  }
  return sent;
}

// How many descriptors the process has open now, or nothing where that cannot be told.
std::optional<size_t> OpenDescriptors() {
  std::error_code error;
  size_t count = 0;
  for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end; it.increment(error)) {
    ++count;
  }
  if (error || count == 0) return std::nullopt;
  return count;
}

// The limits lowered, each in the same proportion, so that what they hold fits the descriptors that the process may
// still open: each connection being read or written and each accepted one not yet read holds one, and so does each
// waiting request.
HttpListener::Limits FitDescriptors(HttpListener::Limits limits) {
  rlimit allowed{};
  if (::getrlimit(RLIMIT_NOFILE, &allowed) != 0 || allowed.rlim_cur == RLIM_INFINITY) return limits;
  const size_t reserved = OpenDescriptors().value_or(kSpareDescriptors) + kSpareDescriptors;
  const size_t budget = allowed.rlim_cur > reserved + 3 ? allowed.rlim_cur - reserved : 3;
  const size_t needed = 2 * limits.connections + limits.waiting;
  if (needed <= budget) return limits;
  const auto scaled = [&](size_t limit) {
    return std::max<size_t>(1, static_cast<size_t>(static_cast<double>(limit) * budget / needed));
  };
  LogInfo(
      "Team server: the process may open {} descriptors, so it holds at most {} connections and {} waiting requests",
      allowed.rlim_cur, scaled(limits.connections), scaled(limits.waiting));
  limits.connections = scaled(limits.connections);
  limits.waiting = scaled(limits.waiting);
  return limits;
}

}  // namespace

// Reads all connections' requests on one thread, with poll, until each has arrived whole or run out of time.
class HttpListener::Gatherer {
 public:
  using Arrived = std::function<void(socket_t, std::string)>;

  Gatherer(std::chrono::milliseconds time_limit, const Limits& limits, size_t max_body,
           std::vector<std::string> methods, Arrived arrived)
      : time_limit_(time_limit),
        limits_{.connections = std::max<size_t>(limits.connections, 1),
                .waiting = std::max<size_t>(limits.waiting, 1),
                .unsent_bytes = std::max<size_t>(limits.unsent_bytes, 1)},
        max_body_(max_body),
        methods_(std::move(methods)),
        not_allowed_(ErrorAnswer("405 Method Not Allowed", fmt::format("Allow: {}\r\n", fmt::join(methods_, ", ")))),
        arrived_(std::move(arrived)) {
    if (::pipe(wake_) != 0) throw std::runtime_error("cannot make the gatherer's pipe");
    thread_ = std::thread([this] { Run(); });
  }

  ~Gatherer() {
    stopping_ = true;
    Wake();
    thread_.join();
    for (const Connection& connection : connections_) Close(connection.sock);
    for (const socket_t sock : incoming_) Close(sock);
    for (const auto& [sock, rest] : finishing_) Close(sock);
    ::close(wake_[0]);
    ::close(wake_[1]);
  }

  void Add(socket_t sock) {
    {
      const std::lock_guard lock(mutex_);
      // Connections come faster than one round of reading while a crowd arrives; those not read yet are held to the
      // same limit, and the oldest of them goes first, as it would once read.
      if (incoming_.size() >= limits_.connections) {
        Close(incoming_.front());
        incoming_.pop_front();
      }
      incoming_.push_back(sock);
    }
    Wake();
  }

  // Takes an answered connection, with what of its answer the client has not taken yet. The rest is written as the
  // client reads it, and the connection is then closed as a refused one is: what the client still sends, such as a
  // request it sent behind the first, is read and dropped, so that the answer is not lost to a reset.
  void Finish(socket_t sock, std::string rest) {
    {
      const std::lock_guard lock(mutex_);
      finishing_.emplace_back(sock, std::move(rest));
    }
    Wake();
  }

  // A request handed over has been answered, or its connection closed.
  void Answered() { waiting_.fetch_sub(1); }

  // From now on, requests that arrive whole are dropped and not handed over; when this returns, none is being
  // handed over.
  void StopHandingOver() {
    const std::lock_guard lock(hand_over_mutex_);
    handing_over_ = false;
  }

 private:
  struct Connection {
    socket_t sock;
    SteadyClock::time_point deadline;
    std::string bytes;
    size_t needed = 0;  // The whole request's length, once its headers have arrived.
    // How much of the header block has been looked through, so that a block that trickles in is not read again and
    // again from its start.
    size_t scanned = 0;
    std::vector<std::pair<size_t, size_t>> expectations;
    // The part of an answer that the client has not taken yet; the connection waits to be written to while it lasts.
    std::string outgoing;
    size_t sent = 0;
    // Once refused or answered, what still comes is dropped until the client stops or the lingering ends.
    std::optional<SteadyClock::time_point> lingers_until;

    bool writing() const { return sent < outgoing.size(); }
  };

  enum class Received { kSome, kEnded, kBroken };

  void Wake() {
    const char byte = 0;
    (void)!::write(wake_[1], &byte, 1);
  }

  void TakeIncoming() {
    const std::lock_guard lock(mutex_);
    const auto now = SteadyClock::now();
    for (const socket_t sock : incoming_) {
      connections_.push_back({.sock = sock, .deadline = now + time_limit_});
      KeepWithinLimit();
    }
    incoming_.clear();
    for (auto& [sock, rest] : finishing_) {
      Connection& connection = connections_.emplace_back(Connection{.sock = sock, .outgoing = std::move(rest)});
      if (connection.writing()) {
        connection.deadline = now + time_limit_;
        KeepUnsentWithinLimit();
      } else {
        Linger(connection);
      }
      KeepWithinLimit();
    }
    finishing_.clear();
  }

  void KeepWithinLimit() {
    // The oldest is the likeliest to be one of many slow clients.
    if (connections_.size() > limits_.connections) {
      Close(connections_.front().sock);
      connections_.pop_front();
    }
  }

  // Drops the connections that have been writing longest until the answers not yet taken fit the limit.
  void KeepUnsentWithinLimit() {
    size_t unsent = 0;
    for (const Connection& connection : connections_) unsent += connection.outgoing.size() - connection.sent;
    for (auto it = connections_.begin(); unsent > limits_.unsent_bytes && it != connections_.end();) {
      if (!it->writing()) {
        ++it;
        continue;
      }
      unsent -= it->outgoing.size() - it->sent;
      Close(it->sock);
      it = connections_.erase(it);
    }
  }

  // Ends the connection's sending side, and reads and drops what the client still sends for a while.
  static void Linger(Connection& connection) {
    ::shutdown(connection.sock, SHUT_WR);
    const auto now = SteadyClock::now();
    connection.bytes = {};
    connection.outgoing = {};
    connection.sent = 0;
    connection.lingers_until = now + kLingerLimit;
    connection.deadline = now + kLingerQuiet;
  }

  // Writes what the client takes of its answer; false when the connection is finished with.
  static bool Write(Connection& connection) {
    const auto sent = SendWhatFits(connection.sock, std::string_view(connection.outgoing).substr(connection.sent));
    if (!sent) {
      Close(connection.sock);
      return false;
    }
    connection.sent += *sent;
    if (!connection.writing()) Linger(connection);
    return true;
  }

  // Answers a request that will not be served, and stops reading it.
  static void Refuse(Connection& connection, std::string_view answer) {
    (void)::send(connection.sock, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    Linger(connection);
  }

  // Takes in what has come, up to what a whole request may hold; a refused request's bytes are dropped.
  Received Receive(Connection& connection) const {
    char chunk[kReadChunk];
    for (size_t dropped = 0;;) {
      const ssize_t count = ::recv(connection.sock, chunk, sizeof chunk, MSG_DONTWAIT);
      if (count > 0) {
        // Others wait meanwhile, so a client that keeps sending is read in turns.
        if (connection.lingers_until) {
          dropped += static_cast<size_t>(count);
          if (dropped >= kMaxHeaderBytes + max_body_) return Received::kSome;
          continue;
        }
        connection.bytes.append(chunk, static_cast<size_t>(count));
        if (connection.bytes.size() >= kMaxHeaderBytes + max_body_) return Received::kSome;
        continue;
      }
      if (count == 0) return Received::kEnded;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return Received::kSome;
      if (errno != EINTR) return Received::kBroken;
    }
  }

  // Reads what has come; false when the connection is finished with, one way or the other.
  bool Read(Connection& connection) {
    const Received received = Receive(connection);
    if (received == Received::kBroken) {
      Close(connection.sock);
      return false;
    }
    // A client may stop sending once its request is out and still wait for the answer, so the end of its data
    // only drops a request that is not whole.
    const bool ended = received == Received::kEnded;
    if (connection.lingers_until) {
      if (ended) Close(connection.sock);
      connection.deadline = std::min(*connection.lingers_until, SteadyClock::now() + kLingerQuiet);
      return !ended;
    }
    if (connection.needed == 0) {
      // The header end and a carriage return may have begun in what came before.
      const size_t from = connection.scanned - std::min(connection.scanned, kHeaderEnd.size() - 1);
      const size_t end = connection.bytes.find(kHeaderEnd, from);
      if (end == std::string::npos && HoldsBareLineBreak(connection.bytes, from)) {
        Refuse(connection, kBadRequest);
        return true;
      }
      connection.scanned = connection.bytes.size();
      if (end == std::string::npos && connection.bytes.size() <= kMaxHeaderBytes) {
        if (ended) Close(connection.sock);
        return !ended;
      }
      if (end == std::string::npos || end > kMaxHeaderBytes) {
        Refuse(connection, kHeadersTooLarge);
        return true;
      }
      if (const std::string_view refusal = Admit(connection, end); !refusal.empty()) {
        Refuse(connection, refusal);
        return true;
      }
    }
    if (connection.bytes.size() >= connection.needed) {
      // The parser would answer each one again, the last time after the body.
      for (const auto& [start, length] : std::views::reverse(connection.expectations)) {
        connection.bytes.erase(start, length);
      }
      // Beyond the limit a request would hold its descriptor and its bytes until a worker is free, however many
      // come, so it is refused at once.
      if (waiting_.load() >= limits_.waiting) {
        Refuse(connection, kBusy);
        return true;
      }
      const std::lock_guard lock(hand_over_mutex_);
      if (handing_over_) {
        waiting_.fetch_add(1);
        arrived_(connection.sock, std::move(connection.bytes));
      } else {
        Close(connection.sock);
      }
      return false;
    }
    if (ended) {
      Close(connection.sock);  // The client went away before its request was whole.
      return false;
    }
    return true;
  }

  // Reads the header block that ends at `end`, and sets what the request needs to be whole; or gives the answer that
  // refuses it. A body that is not framed by a plain length, or too long, is not waited for.
  std::string_view Admit(Connection& connection, size_t end) {
    const auto read = ReadHead(std::string_view(connection.bytes).substr(0, end));
    if (const auto* refusal = std::get_if<std::string_view>(&read)) return *refusal;
    const Head& head = std::get<Head>(read);
    if (std::ranges::find(methods_, head.method) == methods_.end()) {
      return std::ranges::find(kKnownMethods, head.method) == std::end(kKnownMethods) ? kUnknownMethod : not_allowed_;
    }
    if (head.encoded) return kLengthRequired;
    if (head.length.value_or(0) > max_body_) return kBodyTooLarge;
    connection.needed = end + kHeaderEnd.size() + head.length.value_or(0);
    connection.expectations = head.expectations;
    if (!head.expectations.empty() && connection.bytes.size() < connection.needed) {
      (void)::send(connection.sock, kContinue.data(), kContinue.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    return {};
  }

  void Run() {
    std::vector<pollfd> entries;
    while (!stopping_) {
      TakeIncoming();
      entries.assign(1, pollfd{.fd = wake_[0], .events = POLLIN, .revents = 0});
      auto soonest = SteadyClock::time_point::max();
      for (const Connection& connection : connections_) {
        const short events = connection.writing() ? POLLOUT : POLLIN;
        entries.push_back({.fd = connection.sock, .events = events, .revents = 0});
        soonest = std::min(soonest, connection.deadline);
      }
      int timeout_ms = -1;
      if (!connections_.empty()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - SteadyClock::now());
        timeout_ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
      }
      if (::poll(entries.data(), entries.size(), timeout_ms) < 0) {
        // A wait that fails, as when the kernel is short of memory, is tried again: ending here would leave every
        // connection, and each one accepted after, unread for good.
        if (errno != EINTR) {
          if (!wait_failed_)
            LogError("Team server: cannot wait for connections: {}", std::generic_category().message(errno));
          wait_failed_ = true;
          std::this_thread::sleep_for(kFailedWaitPause);
        }
        continue;
      }
      wait_failed_ = false;

      if (entries[0].revents != 0) {
        char drain[64];
        (void)!::read(wake_[0], drain, sizeof drain);
      }
      const auto now = SteadyClock::now();
      std::deque<Connection> kept;
      for (size_t i = 0; i < connections_.size(); ++i) {
        Connection& connection = connections_[i];
        if (entries[i + 1].revents != 0 && !(connection.writing() ? Write(connection) : Read(connection))) continue;
        if (now >= connection.deadline) {
          // A client that has not taken its answer in time is given up on, as one that has not sent its request.
          if (connection.lingers_until || connection.writing()) {
            Close(connection.sock);
            continue;
          }
          Refuse(connection, kTooSlow);
        }
        kept.push_back(std::move(connection));
      }
      connections_ = std::move(kept);
    }
  }

  const std::chrono::milliseconds time_limit_;
  const Limits limits_;
  const size_t max_body_;
  const std::vector<std::string> methods_;
  const std::string not_allowed_;
  const Arrived arrived_;
  int wake_[2] = {-1, -1};
  std::atomic<bool> stopping_ = false;
  bool wait_failed_ = false;  // Told once until a wait works again.
  // Requests handed over and not yet answered; only the gatherer's thread adds to it.
  std::atomic<size_t> waiting_ = 0;
  std::mutex mutex_;
  std::deque<socket_t> incoming_;                            // Guarded by mutex_.
  std::vector<std::pair<socket_t, std::string>> finishing_;  // Guarded by mutex_.
  std::mutex hand_over_mutex_;
  bool handing_over_ = true;            // Guarded by hand_over_mutex_.
  std::deque<Connection> connections_;  // Only the gatherer's thread touches these, in order of arrival.
  std::thread thread_;
};

HttpListener::HttpListener() {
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

  try {
    limits_ = FitDescriptors(limits_);
    workers_ = std::make_unique<httplib::ThreadPool>(kWorkerThreads);
    // The parser is held to the same limit, so that it never expects a body that was not waited for.
    payload_max_length_ = std::min(payload_max_length_, kLargestBody);
    gatherer_ = std::make_unique<Gatherer>(time_limit_, limits_, payload_max_length_, methods_,
                                           [this](socket_t sock, std::string request) {
                                             // The pool takes copyable jobs only.
                                             auto shared = std::make_shared<std::string>(std::move(request));
                                             workers_->enqueue([this, sock, shared] { Answer(sock, *shared); });
                                           });
    // The built-in backlog of 5 barely holds one feed poll, and a dropped connection is retried only after a second.
    ::listen(svr_sock_, SOMAXCONN);
    thread_ = std::thread([this, listening = svr_sock_.load()] { Accept(listening); });
  } catch (const std::exception& error) {
    // With no descriptor or thread left, as when the process has used them up: what was started goes again.
    Stop();
    ::close(svr_sock_.exchange(INVALID_SOCKET));
    throw std::runtime_error(fmt::format("cannot serve on {}:{}: {}", host, bound, error.what()));
  }
  return bound;
}

void HttpListener::Stop() {
  if (thread_.joinable()) {
    // Ending the listening socket's use wakes the accepting thread, which finds it stopped; the socket is closed
    // only once the thread is done with it.
    stopping_ = true;
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    ::shutdown(listening, SHUT_RDWR);
    thread_.join();
    ::close(listening);
  }
  if (gatherer_) gatherer_->StopHandingOver();
  // The workers wait for jobs until they are told to end, also after a start that failed halfway. Those answering
  // hand their connections back to the gatherer.
  if (workers_) workers_->shutdown();
  workers_.reset();
  gatherer_.reset();
}

void HttpListener::Accept(socket_t listening) {
  bool told = false;  // A failure is told once, until a connection is accepted again.
  while (!stopping_) {
    const socket_t sock = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (sock != INVALID_SOCKET) {
      told = false;
      gatherer_->Add(sock);
      continue;
    }
    const int error = errno;
    if (stopping_) break;
    switch (error) {
      // The connection went before it was accepted, or a signal came: the next one is taken at once.
      case EINTR:
      case EAGAIN:
      case ECONNABORTED:
      case EPROTO:
      case ENETDOWN:
      case ENONET:
      case ENETUNREACH:
      case EHOSTDOWN:
      case EHOSTUNREACH:
      case ENOPROTOOPT:
      case EOPNOTSUPP:
        continue;
      default:
        // Out of descriptors or memory, or a failure not known to pass: the connection stays queued, and is tried
        // again after a pause, as the gatherer closes connections meanwhile.
        if (!told) LogError("Team server: cannot accept a connection: {}", std::generic_category().message(error));
        told = true;
        std::this_thread::sleep_for(kFailedAcceptPause);
    }
  }
}

bool HttpListener::process_and_close_socket(socket_t sock) {
  Close(sock);
  return false;
}

void HttpListener::Answer(socket_t sock, const std::string& request) {
  struct Done {
    Gatherer& gatherer;
    ~Done() { gatherer.Answered(); }
  } done{*gatherer_};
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
  // Most answers fit at once; the gatherer writes the rest of a long one as the client takes it.
  std::string& answer = stream.answer();
  const auto sent = SendWhatFits(sock, answer);
  if (!sent) {
    Close(sock);
    return;
  }
  answer.erase(0, *sent);
  // A client that reads until the connection ends has its answer whole at once, without waiting for the gatherer.
  if (answer.empty()) ::shutdown(sock, SHUT_WR);
  gatherer_->Finish(sock, std::move(answer));
}

}  // namespace orvane::server
