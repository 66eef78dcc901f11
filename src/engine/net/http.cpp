/*
 * Runs HTTP requests through one curl multi handle, which is advanced when a request is sent and
 * in each input phase that has requests pending. Send makes a Transfer, which ends in Finish or
 * Abort; these only mark it as done. DeliverReplies later takes out the done ones and calls back.
 * Failures before sending go the same way, so a caller never hears of them inside Send.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <iterator>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/scene/app.h"

namespace orvane {
namespace {

constexpr int kFirstErrorStatus = 400;
/// Far above any real reply; it keeps a broken server from filling the memory or stalling a frame.
constexpr size_t kMaxReplyBytes = 512 * 1024;

bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
      curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const std::string host = text;
  curl_free(text);
  // Digits and dots only, so that a host name which merely begins with "127." does not pass for
  // this machine.
  const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
  return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

/// A value can come from a server, and a line break in it would add headers of its own.
bool BreaksHeaderLine(const HttpRequest& request) {
  return std::ranges::any_of(
      request.headers, [](const auto& header) { return header.second.find_first_of("\r\n") != std::string::npos; });
}

}  // namespace

/// One request, from being sent until its callback.
class Http::Transfer {
 public:
  explicit Transfer(OnResponse on_response) : on_response_(std::move(on_response)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle must leave the multi handle before it is cleaned up. The header list goes
    // last, because curl does not copy it but keeps using the one it was given.
    if (easy_) curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  void Start(CURLM* multi, const HttpRequest& request) {
    multi_ = multi;
    easy_ = curl_easy_init();
    if (easy_) Configure(request);
    if (!easy_ || curl_multi_add_handle(multi_, easy_) != CURLM_OK) Abort("The request could not be started");
  }

  void Finish(CURLcode result) {
    if (result != CURLE_OK) return Abort(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // An error status keeps the body, so the callback can still read what the server said about
    // it.
    if (status >= kFirstErrorStatus) response_.error = fmt::format("HTTP status {}", status);
    done_ = true;
  }

  void Abort(std::string error) {
    // Replaces the whole response, so a reply that breaks off halfway leaves neither a status nor
    // part of a body.
    response_ = {.error = std::move(error)};
    done_ = true;
  }

  void AbortUnsent(std::string error) {
    Abort(std::move(error));
    response_.unsent = true;
  }

  bool done() const { return done_; }

  void Deliver() const {
    if (on_response_) RunGuarded([this] { on_response_(response_); });
  }

 private:
  void Configure(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
      // To the library "name:" means "leave this header out", and "name;" an empty one.
      headers_ = curl_slist_append(headers_, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Lets Transport::Advance get from curl's message back to this object. Like the body's address
    // below, it needs the Transfer to stay in one place, which is why it cannot be copied and
    // lives behind a unique_ptr.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &AppendToBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_.body);
    // An empty proxy also overrides one named in the environment, so local requests go straight to
    // this machine.
    if (IsLoopback(request.url)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    if (request.method == HttpMethod::kPost) {
      // The size comes first because the copy below relies on it; without it curl would measure
      // the body up to its first zero byte. A copy is needed, since the request is gone once Send
      // returns.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
  }

  /// Taking fewer bytes than offered fails the transfer.
  static size_t AppendToBody(char* bytes, size_t /*size_of_byte*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxReplyBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  OnResponse on_response_;
  HttpResponse response_;
  bool done_ = false;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
};

/// Moves the bytes of all transfers.
class Http::Transport {
 public:
  Transport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;
  ~Transport() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  /// Starts the transfer and stays with it until it is done or `wait` has passed.
  void Start(Transfer& transfer, const HttpRequest& request, std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    transfer.Start(multi_, request);
    // A wait of zero makes this one Advance and no more. Otherwise the time left is rounded up, so
    // that 0.4 ms becomes 1 and not 0, which would give up before the deadline. Older transfers
    // move along in the meantime, but their callbacks still wait.
    for (Advance(); !transfer.done(); Advance()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return;
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
  }

  /// Does what can be done without waiting.
  void Advance() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
  }

 private:
  CURLM* multi_ = nullptr;
};

Http::Http() {
  App::Current().at(Phase::kInput).Add(this, [this] { DeliverReplies(); });
}

// Defaulted here, where Transfer and Transport are complete types. The transfers are declared
// after the transport and so are destroyed first, while the multi handle that they must leave
// still exists.
Http::~Http() = default;

void Http::Send(HttpRequest request, OnResponse on_response) {
  Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(std::move(on_response)));
  if (offline_) return transfer.AbortUnsent("The network is unreachable");
  if (BreaksHeaderLine(request)) return transfer.Abort("A header holds a line break");
  if (!transport_) transport_ = std::make_unique<Transport>();
  transport_->Start(transfer, request, wait_limit_);
}

void Http::DeliverReplies() {
  if (transfers_.empty()) return;
  if (transport_) transport_->Advance();
  // Taken out first, because a callback may send further requests.
  const auto done = std::ranges::stable_partition(transfers_, [](const auto& transfer) { return !transfer->done(); });
  // With A done, B waiting and C done, the partition gives B, A, C; then A and C move out in
  // request order and B stays.
  const std::vector finished(std::make_move_iterator(done.begin()), std::make_move_iterator(done.end()));
  transfers_.erase(done.begin(), done.end());
  for (const auto& transfer : finished) transfer->Deliver();
}

std::string PercentEncode(std::string_view text) {
  // curl takes a length of 0 as a wish to measure the text itself, which would need a terminator
  // that a view may lack.
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace orvane
