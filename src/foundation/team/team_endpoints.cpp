// The paths and bodies of the team server's endpoints.
#include <fmt/format.h>

#include "engine/net/http.h"
#include "foundation/team/team_manager.h"

namespace orvane {
namespace {

// Joined into the feed paths after their "?", so it has no separator of its own at either end.
// Chats, lives, orders and cards share it, and a change of the limit reaches all four.
constexpr std::string_view kFeedPage = "pageNo=1&limit=30";

}  // namespace

// Get waits for a login that is under way and fails without one, whereas Post sends at once. That
// choice matters as much as the path when an endpoint is added.
void TeamManager::GetUserInfo(OnReply on_reply, Callback on_failure) { Get("/app/user/info/me", on_reply, on_failure); }

void TeamManager::UpdateUserInfo(const MyTeam::UpdateUserInfo& info, OnReply on_reply, Callback on_failure) {
  Post("/app/user/update", ToJsonText(info), on_reply, on_failure);
}

void TeamManager::UpdateLevel(int level, OnReply on_reply, Callback on_failure) {
  // The bare number is wrapped in a struct so that ToJsonText can make a JSON body of it; the
  // other single-value updates do the same.
  Post("/app/user/update/level", ToJsonText(MyTeam::UpdateLevel{level}), on_reply, on_failure);
}

void TeamManager::UpdateChampion(int num, OnReply on_reply, Callback on_failure) {
  // PostAndLog also writes the body to the log before it is sent, which Post does not.
  PostAndLog("/app/user/update/champion", ToJsonText(MyTeam::ChampionValue{num}), on_reply, on_failure);
}

void TeamManager::UpdateUserHelps(int helps, OnReply on_reply, Callback on_failure) {
  Post("/app/user/update/helps", ToJsonText(MyTeam::UserHelpsForm{helps}), on_reply, on_failure);
}

void TeamManager::GetUserListRequest(int limit, OnReply on_reply, Callback on_failure) {
  // A limit of 20 gives "/app/user/list?pageNo=1&limit=20".
  Get(fmt::format("/app/user/list?pageNo=1&limit={}", limit), on_reply, on_failure);
}

void TeamManager::GetTeamListRequest(int limit, std::string_view name, OnReply on_reply, Callback on_failure) {
  // The name is free text, so it is encoded: an "&" in it would otherwise end keyWord and start
  // another parameter. "a&b" travels as "a%26b".
  Get(fmt::format("/app/team/list?pageNo=0&limit={}&keyWord={}", limit, PercentEncode(name)), on_reply, on_failure);
}

void TeamManager::GetLessFiftyRequest(OnReply on_reply, Callback on_failure) {
  Get("/app/team/random/less/fifty", on_reply, on_failure);
}

void TeamManager::CreateTeamRequest(const MyTeam::TeamData& team, OnReply on_reply, Callback on_failure) {
  Post("/app/team/save", ToJsonText(team), on_reply, on_failure);
}

void TeamManager::GetTeamInfo(int teamId, OnReply on_reply, Callback on_failure) {
  Get(fmt::format("/app/team/info/{}", teamId), on_reply, on_failure);
}

void TeamManager::UpdateTeamInfo(int teamId, const MyTeam::UpdateTeamInfo& info, OnReply on_reply,
                                 Callback on_failure) {
  // The path says which team is changed and the body says what changes.
  Post(fmt::format("/app/team/update/{}", teamId), ToJsonText(info), on_reply, on_failure);
}

void TeamManager::GetTeamUserList(int teamId, OnReply on_reply, Callback on_failure) {
  // Asks for a single page of 50 members; no further page is requested.
  Get(fmt::format("/app/user/teams/list?teamId={}&pageNo=1&limit=50", teamId), on_reply, on_failure);
}

void TeamManager::UserJoinTeam(const MyTeam::JoinTeamInfo& info, OnReply on_reply, Callback on_failure) {
  Post("/app/user/team/save", ToJsonText(info), on_reply, on_failure);
}

void TeamManager::LeaveTeam(OnReply on_reply, Callback on_failure) {
  // The body is empty, so nothing but the token header tells the server who is leaving.
  Post("/app/user/team/leave", {}, on_reply, on_failure);
}

void TeamManager::KickOut(int userId, OnReply on_reply, Callback on_failure) {
  // The player to remove goes in the body, unlike the ids that other calls put in the path.
  Post("/app/team/kick_out", ToJsonText(MyTeam::KickOutUser{userId}), on_reply, on_failure);
}

void TeamManager::GetTeamChatList(int teamId, OnReply on_reply, Callback on_failure) {
  // Team 7 gives "/app/chat/list/team/7?pageNo=1&limit=30".
  Get(fmt::format("/app/chat/list/team/{}?{}", teamId, kFeedPage), on_reply, on_failure);
}

void TeamManager::SaveChatInfo(const MyTeam::ChatInfo& info, OnReply on_reply, Callback on_failure) {
  Post("/app/chat/save", ToJsonText(info), on_reply, on_failure);
}

void TeamManager::GetTeamLivesList(int teamId, OnReply on_reply, Callback on_failure) {
  // Here the team is a query parameter and not part of the path, so it follows the page with an
  // "&": "/app/lives/list?pageNo=1&limit=30&teamId=7".
  Get(fmt::format("/app/lives/list?{}&teamId={}", kFeedPage, teamId), on_reply, on_failure);
}

void TeamManager::SaveLivesInfo(const MyTeam::LivesInfo& info, OnReply on_reply, Callback on_failure) {
  Post("/app/lives/save", ToJsonText(info), on_reply, on_failure);
}

void TeamManager::GetLivesHelps(int livesId, OnReply on_reply, Callback on_failure) {
  // Reading ends in "helps", while SetLivesHelp posts to "help"; the two paths differ by that one
  // letter.
  Get(fmt::format("/app/lives/{}/helps", livesId), on_reply, on_failure);
}

void TeamManager::SetLivesHelp(int livesId, OnReply on_reply, Callback on_failure) {
  // The path names the request being helped, and the token header alone identifies the helper.
  Post(fmt::format("/app/lives/{}/help", livesId), {}, on_reply, on_failure);
}

void TeamManager::DeleteLives(int livesId, OnReply on_reply, Callback on_failure) {
  // The id is in the path and the body stays empty, whereas DeleteCard sends its id in the body.
  Post(fmt::format("/app/lives/delete/{}", livesId), {}, on_reply, on_failure);
}

void TeamManager::GetTeamOrderList(int teamId, OnReply on_reply, Callback on_failure) {
  Get(fmt::format("/app/order/list/teams/{}?{}", teamId, kFeedPage), on_reply, on_failure);
}

void TeamManager::CreateOrderInfo(const std::string& remark, OnReply on_reply, Callback on_failure) {
  // The short form for a gift bag: it fills in an amount of 1 and the order type, then hands over
  // to the overload below. Fields that are not named here keep the defaults of OrderCreateData.
  CreateOrderInfo(MyTeam::OrderCreateData{.amount = 1, .orderType = "GIFT_BAG", .remark = remark}, on_reply,
                  on_failure);
}

void TeamManager::CreateOrderInfo(const MyTeam::OrderCreateData& info, OnReply on_reply, Callback on_failure) {
  Post("/app/order/save", ToJsonText(info), on_reply, on_failure);
}

void TeamManager::RequestCard(const std::string& cardId, int teamId, OnReply on_reply, Callback on_failure) {
  // The struct is filled by position, so the order of its fields must stay card first, then team.
  PostAndLog("/app/team/gift/request", ToJsonText(MyTeam::RequestCardValue{cardId, teamId}), on_reply, on_failure);
}

void TeamManager::SendCard(int requestId, OnReply on_reply, Callback on_failure) {
  PostAndLog("/app/team/gift/fulfill", ToJsonText(MyTeam::SendCardValue{requestId}), on_reply, on_failure);
}

void TeamManager::GetTeamCardList(int teamId, OnReply on_reply, Callback on_failure) {
  Get(fmt::format("/app/team/gift/list/team/{}?{}", teamId, kFeedPage), on_reply, on_failure);
}

void TeamManager::GetCardInfoById(int requestId, OnReply on_reply, Callback on_failure) {
  Get(fmt::format("/app/team/gift/info/{}", requestId), on_reply, on_failure);
}

void TeamManager::DeleteCard(int requestId, OnReply on_reply, Callback on_failure) {
  // Shares SendCardValue with SendCard, since both bodies hold just the request's id. A field
  // added for one would be sent by the other too.
  PostAndLog("/app/team/gift/delete", ToJsonText(MyTeam::SendCardValue{requestId}), on_reply, on_failure);
}

void TeamManager::GetUserById(int id, OnReply on_reply, Callback on_failure) {
  // Looks up any player by id, where GetUserInfo asks for "me" and leaves it to the token to say
  // who that is.
  Get(fmt::format("/app/user/info/{}", id), on_reply, on_failure);
}

void TeamManager::GetUsersByIds(std::string_view ids, OnReply on_reply, Callback on_failure) {
  // The caller supplies the ids as one ready-made text. It is encoded as a whole, so its
  // separators cannot break up the query.
  Get("/app/user/list/by_ids?userIds=" + PercentEncode(ids), on_reply, on_failure);
}

void TeamManager::GetUserListByLevel(int level, OnReply on_reply, Callback on_failure) {
  // Takes one page of up to 100 players and passes the level as a query value.
  Get(fmt::format("/app/user/list/desc/champion?pageNo=1&limit=100&level={}", level), on_reply, on_failure);
}

void TeamManager::GetSkyRaceList(OnReply on_reply, Callback on_failure) {
  // A list fetched by POST: it does not wait for a login as the Get lists do, and its reply is
  // logged. The type travels in the query, with an empty body.
  Post("/app/activity/list?activityType=SKY_RACE", {}, on_reply, on_failure);
}

void TeamManager::UpdateSkyRaceLevel(int num, OnReply on_reply, Callback on_failure) {
  PostAndLog("/app/user/update/sky_race_level", ToJsonText(MyTeam::SkyRaceValue{num}), on_reply, on_failure);
}

void TeamManager::UpdateKingCupLevel(int num, OnReply on_reply, Callback on_failure) {
  PostAndLog("/app/user/update/king_s_cup_level", ToJsonText(MyTeam::KingCupValue{num}), on_reply, on_failure);
}

void TeamManager::UpdateUserStar(int star, OnReply on_reply, Callback on_failure) {
  Post("/app/user/update/star", ToJsonText(MyTeam::UserStarForm{star}), on_reply, on_failure);
}

void TeamManager::CreateActtract(const MyTeam::AttactData& attact, OnReply on_reply, Callback on_failure) {
  // The server sees just the path and the JSON, so the spelling of the C++ method names has no
  // effect on the request.
  Post("/app/attack/save", ToJsonText(attact), on_reply, on_failure);
}

void TeamManager::GetActtractList(OnReply on_reply, Callback on_failure) {
  // Has a page size of its own, 50, and is not affected by kFeedPage.
  Get("/app/attack/list?pageNo=1&limit=50", on_reply, on_failure);
}

void TeamManager::RemoveActtractData(int ids, OnReply on_reply, Callback on_failure) {
  // The endpoint is sent a JSON array even for one id: 42 becomes "[42]".
  Post("/app/attack/delete", fmt::format("[{}]", ids), on_reply, on_failure);
}

}  // namespace orvane
