#include "server/team_server.h"

#include <ctime>

#include <fmt/format.h>

#include "server/api.h"
#include "server/http_listener.h"

namespace orvane {
namespace {

constexpr size_t kMaxBodyBytes = 16 * 1024;
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;
constexpr int kHttpUnsupportedMediaType = 415;
constexpr const char* kJsonType = "application/json";

std::chrono::local_seconds SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::local_seconds{std::chrono::seconds{now + local.tm_gmtoff}};
}

}  // namespace

// Carries requests between HTTP and the API.
class TeamServer::Listener : public server::HttpListener {
 public:
  explicit Listener(const TeamServer::Options& options)
      : api_(options.database, options.clock ? options.clock : SystemLocalTime, options.check_every_page) {
    set_request_time_limit(options.request_time_limit);
    set_limits({.connections = options.max_connections, .waiting = options.max_waiting});
    set_payload_max_length(kMaxBodyBytes);
    set_methods({"GET", "POST"});
    set_pre_routing_handler([this](const auto& request, auto& response) { return Route(request, response); });
    Post(".*", [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
  }

  // The workers use the API, so they must end before it does.
  ~Listener() override { Stop(); }

 private:
  // Answers all that needs no body; a POST comes to Serve once its body has been read.
  HandlerResponse Route(const httplib::Request& request, httplib::Response& response) {
    // The size limit holds for the body as it arrives, which a compressed one would get around.
    if (request.has_header("Content-Encoding")) {
      response.status = kHttpUnsupportedMediaType;
    } else if (request.method == "POST" && request.has_header("Content-Length")) {
      return HandlerResponse::Unhandled;
    } else {
      Serve(request, response);
    }
    return HandlerResponse::Handled;
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const auto envelope = api_.Answer({.method = request.method,
                                       .path = request.path,
                                       .query = request.params,
                                       .token = request.get_header_value("token"),
                                       .body = request.body});
    response.status = envelope ? kHttpOk : kHttpNotFound;
    if (envelope) response.set_content(*envelope, kJsonType);
  }

  server::Api api_;
};

TeamServer::TeamServer(Options options)
    : listener_(std::make_unique<Listener>(options)),
      port_(listener_->Start(options.host, options.port)),
      origin_(fmt::format("http://{}:{}", options.host, port_)) {}

TeamServer::~TeamServer() = default;

std::string TeamServer::team_address() const { return origin_ + std::string(server::kTeamBasePath); }

std::string TeamServer::date_address() const { return origin_ + std::string(server::kDateBasePath); }

}  // namespace orvane
