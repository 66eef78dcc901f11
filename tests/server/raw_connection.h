#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvane {

// A raw loopback connection, for clients that speak HTTP badly.
class Connection {
 public:
  // A receive buffer of a few KiB makes a client that reads slowly, as over a slow network.
  explicit Connection(int port, int receive_buffer = 0) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (receive_buffer > 0) ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)), connected_(other.connected_) {}
  Connection(const Connection&) = delete;
  ~Connection() {
    if (socket_ >= 0) ::close(socket_);
  }

  bool connected() const { return connected_; }
  bool Send(std::string_view text) const {
    return ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }
  // Tells the server that nothing more comes, while the answer can still be read.
  void StopSending() const { ::shutdown(socket_, SHUT_WR); }
  // All that the server sends until it closes the connection, or until the wait runs out.
  std::string ReceiveUntilClosed(std::chrono::milliseconds wait) const {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    std::string received;
    const auto end = Clock::now() + wait;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
      if (left <= 0ms || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) return received + "<still open>";
      char chunk[512];
      const ssize_t count = ::recv(socket_, chunk, sizeof chunk, 0);
      if (count <= 0) return received;
      received.append(chunk, static_cast<size_t>(count));
    }
  }

 private:
  int socket_;
  bool connected_ = false;
};

}  // namespace orvane
