/*
 * Answers the game's requests to the team server. Api::Answer looks for the endpoint that fits the
 * method and path, and Run calls its handler under a lock and within a transaction. Handlers
 * return plain data or throw; Answer wraps either ending in the same JSON envelope. The database,
 * the random source and the last failure are shared by all calls, which therefore run one at a
 * time.
 */
#include "server/api.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "server/call.h"
#include "server/endpoints/endpoints.h"
#include "server/schema.h"

namespace orvane::server {

enum class Access { kLoggedIn, kAnyone };

// Declared outside the unnamed namespace because member functions of Api take it as a parameter.
struct Endpoint {
  std::string_view method;
  std::string_view path;
  Json (*handler)(Call&);
  // A row that says nothing about access demands a login, so an endpoint is open only where the
  // table says so.
  Access access = Access::kLoggedIn;
  std::string_view base = kTeamBasePath;
};

namespace {

constexpr int kSuccessCode = 0;
// Stands in the envelope for refusals and server errors alike; only the message tells them apart.
constexpr int kRefusalCode = 500;
constexpr std::string_view kIdMark = "{id}";

Json CurrentDate(Call& call) { return call.now; }

// Searched from the top, and the first fit wins. The path /app/lives/delete/help fits two POST
// rows and goes to the earlier one, with "delete" as its id.
constexpr Endpoint kEndpoints[] = {
    {"GET", "/app/common/date", CurrentDate, Access::kAnyone, kDateBasePath},
    {"POST", "/app/account/login", LogIn, Access::kAnyone},

    {"GET", "/app/user/info/me", OwnProfile},
    {"GET", "/app/user/list", PlayerRanking},
    {"POST", "/app/user/update", UpdateProfile},
    {"POST", "/app/user/update/level", SetLevel},
    {"POST", "/app/user/update/champion", SetChampion},
    {"POST", "/app/user/update/helps", AddHelps},

    {"GET", "/app/team/list", SearchTeams},
    {"GET", "/app/team/random/less/fifty", RandomTeams},
    {"GET", "/app/team/info/{id}", TeamDetails},
    {"GET", "/app/user/teams/list", TeamMembers},
    {"POST", "/app/team/save", CreateTeam},
    {"POST", "/app/team/update/{id}", EditTeam},
    {"POST", "/app/user/team/save", JoinTeam},
    {"POST", "/app/user/team/leave", LeaveTeam},
    {"POST", "/app/team/kick_out", RemoveMember},

    {"GET", "/app/chat/list/team/{id}", ChatList},
    {"POST", "/app/chat/save", PostChatLine},
    {"GET", "/app/order/list/teams/{id}", OrderList},
    {"POST", "/app/order/save", PostOrder},

    {"GET", "/app/lives/list", LivesRequestList},
    {"GET", "/app/lives/{id}/helps", HelpList},
    {"POST", "/app/lives/save", PostLivesRequest},
    {"POST", "/app/lives/{id}/help", HelpLivesRequest},
    {"POST", "/app/lives/delete/{id}", DeleteLivesRequest},

    {"GET", "/app/team/gift/list/team/{id}", CardRequestList},
    {"GET", "/app/team/gift/info/{id}", CardRequestDetails},
    {"POST", "/app/team/gift/request", PostCardRequest},
    {"POST", "/app/team/gift/fulfill", FulfilCardRequest},
    {"POST", "/app/team/gift/delete", DeleteCardRequest},
};

// On a match, the path segment that stands for the id mark (empty when the endpoint has none).
std::optional<std::string_view> Match(const Endpoint& endpoint, const Request& request) {
  if (request.method != endpoint.method || !request.path.starts_with(endpoint.base)) return std::nullopt;
  std::string_view path = request.path.substr(endpoint.base.size());
  const size_t mark = endpoint.path.find(kIdMark);
  // Without a mark the whole path must be equal. The empty view still means a match, unlike
  // nullopt.
  if (mark == std::string_view::npos) return path == endpoint.path ? std::optional(std::string_view()) : std::nullopt;

  if (!path.starts_with(endpoint.path.substr(0, mark))) return std::nullopt;
  path.remove_prefix(mark);
  // For /app/lives/7/help against /app/lives/{id}/help, "7/help" is left here: the id is "7", and
  // "/help" must equal what follows the mark. An id ends at the next slash, and it may be empty.
  const std::string_view id = path.substr(0, path.find('/'));
  if (path.substr(id.size()) != endpoint.path.substr(mark + kIdMark.size())) return std::nullopt;
  return id;
}

// Zero-padded, because the game orders feed items by comparing these texts.
std::string TimeText(std::chrono::local_seconds time) {
  const auto midnight = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{midnight};
  const std::chrono::hh_mm_ss of_day{time - midnight};
  // Without the padding, "9:05" would sort after "10:00"; as "09:05" it comes before.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), of_day.hours().count(),
                     of_day.minutes().count(), of_day.seconds().count());
}

std::string Envelope(std::string_view message, int code, Json data) {
  Json envelope{{"msg", message}, {"code", code}};
  envelope["data"] = std::move(data);
  // The load tool in dev/load counts a reply as a success only if the body ends with the msg
  // member, so the order in which members are written matters to it.
  return envelope.dump();
}

std::string RefusalEnvelope(std::string_view reason) { return Envelope(reason, kRefusalCode, nullptr); }

}  // namespace

Api::Api(const std::filesystem::path& database, TeamServer::Clock clock, bool check_every_page)
    : clock_(std::move(clock)), database_(database) {
  // Before the schema is brought up to date, which would write on the damage.
  if (check_every_page) database_.CheckEveryPage();
  CreateSchema(database_);
  CheckRankingCounts(database_);
}

// Returns nothing only when no endpoint fits. Once one does, the caller gets an envelope, even if
// the handler fails with a standard exception.
std::optional<std::string> Api::Answer(const Request& request) {
  for (const Endpoint& endpoint : kEndpoints) {
    const auto path_id = Match(endpoint, request);
    if (!path_id) continue;
    try {
      return Envelope("success", kSuccessCode, Run(endpoint, request, *path_id));
    } catch (const Refusal& refusal) {
      // A refusal's own words reach the player, while the text of any other error goes to the log
      // and the player reads just "server error".
      return RefusalEnvelope(refusal.what());
    } catch (const std::exception& error) {
      // Run has released the lock by the time its exception arrives here, so ReportFailure can
      // take it again.
      ReportFailure(endpoint, error.what());
      return RefusalEnvelope("server error");
    }
  }
  return std::nullopt;
}

Json Api::Run(const Endpoint& endpoint, const Request& request, std::string_view path_id) {
  const std::lock_guard lock(mutex_);
  // The clock is read once, so everything that a handler stamps with this call's time agrees.
  Call call{.db = database_,
            .random = random_,
            .keyword_matches = keyword_matches_,
            .now = TimeText(clock_()),
            .input = Input(request, path_id)};
  // Opened before the login check, so that the check and the handler share one transaction. If
  // either throws, Commit is not reached.
  Transaction transaction(database_);
  // For endpoints open to anyone the caller stays unset, so their handlers cannot rely on it.
  if (endpoint.access == Access::kLoggedIn) call.caller = Authenticate(database_, request.token);
  Json data = endpoint.handler(call);
  // Comes before the return, so a commit that throws is answered as an error and not as a success.
  transaction.Commit();
  // Reads go on working on a full disk, so only a write shows that the failure has passed.
  if (endpoint.method == "POST") last_failure_.clear();
  return data;
}

void Api::ReportFailure(const Endpoint& endpoint, const std::string& failure) {
  const std::lock_guard lock(mutex_);
  // Compares with the latest failure only: A, A, B, A is logged as A, B, A. The endpoint plays no
  // part, so the same text from another one is held back too.
  if (failure == last_failure_) return;
  last_failure_ = failure;
  LogError("Team server: {} {} failed: {}; the same failure is not told again until a write succeeds", endpoint.method,
           endpoint.path, failure);
}

}  // namespace orvane::server
