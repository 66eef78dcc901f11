/*
 * Speaks to the team server as one player: each call makes a client of its own, sends the token
 * held at that moment and turns the result into a Reply. The constructor with a name logs in
 * first, because the posts after it carry the token that the login returns. The calls that return
 * an id or a profile read it through Data, so a failed request ends in an exception.
 */
#include "server/testing/remote_player.h"

#include <stdexcept>

#include <httplib.h>

#include "server/api.h"

namespace orvane {
namespace {

using nlohmann::json;

constexpr int kHttpOk = 200;

httplib::Client Connect(const RemotePlayer& player) {
  httplib::Client client(player.origin);
  client.set_default_headers({{"token", player.token}, {"Accept-Encoding", "identity"}});
  // Paths go out as given, so a caller escapes what needs it.
  client.set_url_encode(false);
  client.set_tcp_nodelay(true);
  return client;
}

// A request that got no response becomes status 0, which is neither Succeeded nor Refused.
RemotePlayer::Reply ToReply(const httplib::Result& result) {
  return result ? RemotePlayer::Reply{result->status, result->body} : RemotePlayer::Reply{};
}

}  // namespace

bool RemotePlayer::Reply::Succeeded() const {
  if (status != kHttpOk) return false;
  const json envelope = json::parse(body);
  return envelope.at("msg") == "success" && envelope.at("code") == 0;
}

// A refusal also arrives as HTTP 200, and the 500 is the envelope's own code; an HTTP 404 is
// therefore not a refusal.
bool RemotePlayer::Reply::Refused() const {
  if (status != kHttpOk) return false;
  const json envelope = json::parse(body);
  return envelope.at("msg") != "success" && envelope.at("code") == 500 && envelope.at("data").is_null();
}

json RemotePlayer::Reply::Data() const {
  if (!Succeeded()) throw std::runtime_error("HTTP " + std::to_string(status) + ": " + body);
  return json::parse(body).at("data");
}

RemotePlayer::RemotePlayer(std::string origin) : origin(std::move(origin)) {}

RemotePlayer::RemotePlayer(std::string origin, const std::string& name) : origin(std::move(origin)) {
  token = Post("/app/account/login", {{"loginId", "remote_" + name}}).Data().at("token");
  // Data is called here only to throw if the name was not accepted.
  Post("/app/user/update", {{"name", name}, {"avatar", 1}}).Data();
  id = Profile().at("id");
}

RemotePlayer::Reply RemotePlayer::Get(const std::string& path) const {
  return ToReply(Connect(*this).Get(std::string(server::kTeamBasePath) + path));
}

RemotePlayer::Reply RemotePlayer::Post(const std::string& path, const json& body) const {
  // The default body is a null value, sent as empty text and not as the word "null".
  return PostText(path, body.is_null() ? std::string() : body.dump());
}

RemotePlayer::Reply RemotePlayer::PostText(const std::string& path, const std::string& body) const {
  return ToReply(Connect(*this).Post(std::string(server::kTeamBasePath) + path, body, "application/json"));
}

RemotePlayer::Reply RemotePlayer::GetDate() const {
  return ToReply(Connect(*this).Get(std::string(server::kDateBasePath) + "/app/common/date"));
}

json RemotePlayer::Profile() const { return Get("/app/user/info/me").Data(); }

int RemotePlayer::CreateTeam(const std::string& name, int score) const {
  const json team{{"teamName", name}, {"teamType", "Open"}, {"image", "teamlogo_board_golden"}, {"score", score}};
  return Post("/app/team/save", team).Data().at("id");
}

void RemotePlayer::Join(int team) const { Post("/app/user/team/save", {{"teamId", team}}).Data(); }

int RemotePlayer::Say(int team, const std::string& text) const {
  return Post("/app/chat/save", {{"teamId", team}, {"descn", text}}).Data().at("id");
}

// Lives and potions share one path; the type tells them apart, 0 here and 1 in AskForPotions.
int RemotePlayer::AskForLives(int team) const {
  return Post("/app/lives/save", {{"teamId", team}, {"type", 0}}).Data().at("id");
}

int RemotePlayer::AskForPotions(int team) const {
  return Post("/app/lives/save", {{"teamId", team}, {"type", 1}}).Data().at("id");
}

int RemotePlayer::AskForCard(int team, const std::string& card) const {
  return Post("/app/team/gift/request", {{"teamId", team}, {"cardId", card}}).Data().at("id");
}

}  // namespace orvane
