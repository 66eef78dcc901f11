#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"

namespace orvane {

enum class HttpMethod { kGet, kPost };

struct HttpRequest {
  HttpMethod method = HttpMethod::kGet;
  std::string url;
  /// Names and values. A header with an empty value is sent too.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpResponse {
  /// 0 when no reply arrived.
  int status = 0;
  std::string body;
  /// What went wrong: the connection, or an error status. Empty on success.
  std::string error;
  /// Never sent, because the network is switched off: a failure that is expected, and not worth a log line.
  bool unsent = false;

  bool ok() const { return error.empty(); }
};

/// Sends HTTP requests without blocking a frame. There is no time-out and no retry, and with nothing in flight a step
/// costs nothing.
class Http : public Singleton<Http> {
 public:
  using OnResponse = std::function<void(const HttpResponse&)>;

  static constexpr std::chrono::milliseconds kDefaultWait{5000};

  Http();
  /// Drops the requests in flight without calling back.
  ~Http() override;

  /// Calls back once, on the main thread at the start of a later step, and never inside this call.
  void Send(HttpRequest request, OnResponse on_response);

  /// For scripted runs, which must repeat: the step that sends a request waits for its reply, for at most `limit` of
  /// real time. So the server sees one request at a time, and the next step delivers the replies in request order.
  void WaitForReplies(std::chrono::milliseconds limit = kDefaultWait) { wait_limit_ = limit; }

  /// While offline, every new request fails without being sent.
  void SetOffline(bool offline) { offline_ = offline; }
  bool offline() const { return offline_; }

  /// The requests whose callback is still to come.
  int pending() const { return static_cast<int>(transfers_.size()); }

 private:
  class Transfer;
  class Transport;

  void DeliverReplies();

  std::unique_ptr<Transport> transport_;  // Made for the first request that is really sent.
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::chrono::milliseconds wait_limit_{0};
  bool offline_ = false;
};

/// Makes a text safe as a value in a URL's query.
std::string PercentEncode(std::string_view text);

}  // namespace orvane
