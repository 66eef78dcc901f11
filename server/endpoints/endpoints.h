#pragma once

#include <string_view>

#include "server/call.h"

// The endpoints, whose paths are listed in api.cpp. Each returns the reply's data or throws a Refusal. The actor is
// always the token's owner: ids, names and counts in a posted record are not read.
namespace orvane::server {

// accounts.cpp
Json LogIn(Call& call);
Caller Authenticate(Database& db, std::string_view token);

// players.cpp
Json OwnProfile(Call& call);
Json PlayerRanking(Call& call);
Json UpdateProfile(Call& call);
Json SetLevel(Call& call);
Json SetChampion(Call& call);
Json AddHelps(Call& call);

// teams.cpp
Json SearchTeams(Call& call);
Json RandomTeams(Call& call);
Json TeamDetails(Call& call);
Json TeamMembers(Call& call);
Json CreateTeam(Call& call);
Json EditTeam(Call& call);
Json JoinTeam(Call& call);
Json LeaveTeam(Call& call);
Json RemoveMember(Call& call);

// feed.cpp
Json ChatList(Call& call);
Json PostChatLine(Call& call);
Json OrderList(Call& call);
Json PostOrder(Call& call);

// lives.cpp
Json LivesRequestList(Call& call);
Json HelpList(Call& call);
Json PostLivesRequest(Call& call);
Json HelpLivesRequest(Call& call);
Json DeleteLivesRequest(Call& call);

// cards.cpp
Json CardRequestList(Call& call);
Json CardRequestDetails(Call& call);
Json PostCardRequest(Call& call);
Json FulfilCardRequest(Call& call);
Json DeleteCardRequest(Call& call);

}  // namespace orvane::server
