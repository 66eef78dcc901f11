/*
 * Logs the player in to the team server and carries the requests to it and to the date server.
 * GetTokenRequest trades the login id for a token, TokenAction stores it, and UpdateFirstUserInfo
 * introduces a new player once. TeamRequest then puts the token in the headers. Gets are held back
 * while isConnect marks a login in flight, whereas posts go out at once. Both end in Send, which
 * logs the outcome and runs one of the two callbacks; without a server address they go to
 * FailUnsent instead.
 */
#include "foundation/team/team_manager.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/scene/task.h"
#include "engine/storage/settings.h"
#include "foundation/state/global.h"
#include "foundation/team/team_protocol.h"
#include "foundation/team/user_manager.h"

namespace orvane {
namespace {

constexpr std::string_view kTeamBasePath = "/kestrin";
constexpr std::string_view kDateBasePath = "/social_app";

/// An empty address stays empty.
std::string BaseAddress(std::string_view address, std::string_view base_path) {
  // The slash has to go first, or "host/kestrin/" would not match the known path below. An address
  // of just "/" becomes empty and counts as none.
  if (address.ends_with('/')) address.remove_suffix(1);
  if (address.empty()) return {};
  // One address may be given for both servers.
  for (const std::string_view known_path : {kTeamBasePath, kDateBasePath}) {
    // For the date server, "host/kestrin" is cut to "host" and then becomes "host/social_app".
    if (address.ends_with(known_path)) address.remove_suffix(known_path.size());
  }
  return fmt::format("{}{}", address, base_path);
}

HttpRequest JsonRequest(HttpMethod method, std::string url, std::string body = {}) {
  return {method, std::move(url), {{"Content-Type", "application/json"}}, std::move(body)};
}

void Send(HttpRequest request, TeamManager::OnReply on_reply, Callback on_failure) {
  const bool logs_reply = request.method == HttpMethod::kPost;
  // Without its query, which may hold what the player typed.
  const std::string named =
      fmt::format("{} {}", logs_reply ? "POST" : "GET", request.url.substr(0, request.url.find('?')));
  // The callbacks and the name are captured by copy, because the reply may arrive after this
  // function has returned. The name had to be built earlier, since the request is moved away here.
  Http::Instance().Send(std::move(request), [=](const HttpResponse& response) {
    if (!response.ok()) {
      // A server that cannot be reached sends no body, and an empty line would follow.
      const std::string body = TeamReply(response.body).ForLog();
      // A request that was never sent is not logged as an error, but its failure callback still
      // runs.
      if (!response.unsent) LogError("{} failed: {}{}{}", named, response.error, body.empty() ? "" : "\n", body);
      if (on_failure) on_failure();
      return;
    }
    if (logs_reply) LogInfo("{}", TeamReply(response.body).ForLog());
    if (on_reply) on_reply(response.body);
  });
}

void GetUserInfoSuccess(const TeamReply& reply) {
  const auto player = reply.Data<MyTeam::UserInfo>();
  // An unreadable reply leaves the saved id as it was.
  if (!player) return;
  // Just the id is taken over; the name, avatar and the rest of the local profile stay.
  UserManager::Instance().GetUserInfo().id = player->id;
  UserManager::Instance().SaveData();
  LogInfo("Player id: {}", player->id);
}

}  // namespace

TeamManager::TeamManager() {
  SetTeamServer(Settings::Get("team_server_url"));
  SetDateServer(Settings::Get("date_server_url"));
}

void TeamManager::SetTeamServer(std::string_view address) { server_address = BaseAddress(address, kTeamBasePath); }

void TeamManager::SetDateServer(std::string_view address) {
  date_server_address_ = BaseAddress(address, kDateBasePath);
}

bool TeamManager::ContinueNet() {
  LogInfo("Logging in to the team server");
  // This merely starts the login, so the returned value does not tell how it went.
  GetTokenRequest();
  return false;
}

void TeamManager::GetTokenRequest() {
  // Lets GetAfterLogin report a missing login once more after this attempt.
  told_logged_out_ = false;
  // A second call during a login is dropped, so two logins cannot overlap.
  if (isConnect || server_address.empty()) return;
  // A reference, so a newly made id lands in the user info and later attempts reuse it.
  // GetDeviceId contains the current time and would give a different id on each call.
  std::string& login_id = UserManager::Instance().GetUserInfo().loginId;
  if (login_id.empty()) login_id = GetDeviceId();
  // The old token is dropped before the request is built, so the login goes out with an empty
  // token header.
  token.clear();
  isConnect = true;

  // Sent apart from the other posts, whose replies are logged: this one holds the token.
  Http::Instance().Send(TeamRequest(HttpMethod::kPost, "/app/account/login", ToJsonText(MyTeam::Identity{login_id})),
                        [this](const HttpResponse& response) {
                          // Cleared ahead of every return below; otherwise waiting Gets would
                          // never go on and later logins would be turned away.
                          isConnect = false;
                          if (response.unsent) return;
                          if (!response.ok()) return LogError("The login failed: {}", response.error);
                          TokenAction(response.body);
                        });
}

void TeamManager::TokenAction(const TeamReply& reply) {
  TokenData granted;
  if (!FromJson(reply.data(), granted) || granted.token.empty()) {
    return LogError("The login failed: the reply holds no token");
  }
  token = granted.token;
  LogInfo("Obtained a login token");
  UserManager::Instance().GetUserConfig().tokenDate = Now();
  UserManager::Instance().SaveData();
  // Comes after the token is stored, because the posts it sends carry that token.
  UpdateFirstUserInfo();
}

void TeamManager::UpdateFirstUserInfo() {
  UserConfig& profile = UserManager::Instance().GetUserConfig();
  const MyTeam::UserInfo& player = profile.userInfo;
  // In the profile, true means that the first login is already done, the reverse of
  // GlobalState::firstLogin.
  if (profile.firstLogin) return LogInfo("Player id: {}", player.id);
  profile.firstLogin = true;
  // Saved before the requests are sent, so later logins do not repeat them, whatever the replies
  // say.
  UserManager::Instance().SaveData();

  UpdateUserInfo(
      {.avatar = player.avatar, .country = player.country, .name = player.name, .isGoldenPass = player.isGoldenPass});
  UpdateLevel(1);
  // Fetches the id that the server gave the player, which GetUserInfoSuccess stores.
  GetUserInfo(GetUserInfoSuccess);
}

std::string TeamManager::GetDeviceId() {
  // With ticks 123 and identifier "abc" this gives "android_orvane2_123_abc".
  return fmt::format("{}{}_{}", Global().team_prefix_string, Now().ticks(), Device::Instance().identifier);
}

void TeamManager::GetNetDate(OnReply on_reply, Callback on_failure) {
  if (date_server_address_.empty()) return FailUnsent(on_failure);
  // Built with JsonRequest and not TeamRequest, so the date needs no login and the token is not
  // sent to this server.
  Send(JsonRequest(HttpMethod::kGet, date_server_address_ + "/app/common/date"), on_reply, on_failure);
}

void TeamManager::UpdateGoldenPass(int isGoldenPass) {
  MyTeam::UserInfo& player = UserManager::Instance().GetUserInfo();
  player.isGoldenPass = isGoldenPass;
  // The pass is kept locally first, so it holds even if the update does not get through.
  UserManager::Instance().SaveData();
  UpdateUserInfo({.country = player.country, .name = player.name, .isGoldenPass = isGoldenPass});
}

void TeamManager::Post(const std::string& path, std::string body, OnReply on_reply, Callback on_failure) {
  if (server_address.empty()) return FailUnsent(on_failure);
  Send(TeamRequest(HttpMethod::kPost, path, std::move(body)), on_reply, on_failure);
}

void TeamManager::PostAndLog(const std::string& path, std::string body, OnReply on_reply, Callback on_failure) {
  // Has to come before the body is moved into Post.
  LogInfo("{}", body);
  Post(path, std::move(body), on_reply, on_failure);
}

void TeamManager::Get(std::string path, OnReply on_reply, Callback on_failure) {
  GetAfterLogin(std::move(path), on_reply, on_failure);
}

// The parameters are taken by value because the coroutine outlives the call that started it.
Task TeamManager::GetAfterLogin(std::string path, OnReply on_reply, Callback on_failure) {
  // Waiting for the end of the frame lets a login that starts later in the same frame still count.
  co_await FrameEnd();
  while (isConnect) co_await NextFrame();
  if (logged_in()) {
    Send(TeamRequest(HttpMethod::kGet, path), on_reply, on_failure);
    co_return;
  }
  // With the network switched off or no server to ask, no login was ever tried; a login that failed has said why.
  if (!Http::Instance().offline() && !server_address.empty() && !std::exchange(told_logged_out_, true)) {
    // std::exchange sets the flag while testing it, so one line is logged until the next
    // GetTokenRequest resets it.
    LogError("Not logged in, so {} is not requested, nor are the team requests after it", path);
  }
  FailUnsent(on_failure);
}

void TeamManager::FailUnsent(const Callback& on_failure) {
  // Uses a timer of zero delay in place of a direct call, so the caller is not re-entered halfway
  // through its own request.
  if (on_failure) After(0, on_failure);
}

HttpRequest TeamManager::TeamRequest(HttpMethod method, const std::string& path, std::string body) const {
  // The address already ends in its base path and the path starts with a slash: "host/kestrin" and
  // "/app/team/save" join as they are.
  HttpRequest request = JsonRequest(method, server_address + path, std::move(body));
  request.headers.emplace_back("token", token);
  return request;
}

}  // namespace orvane
