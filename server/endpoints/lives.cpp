/*
 * Handles requests for lives or potions and the helps that teammates give them. Helping adds a row
 * to helps, and the request's helpCount decides whether another help fits and whether a potion
 * request may be deleted. Listing helps and deleting are for the request's owner, which OwnRequest
 * checks.
 */
#include "server/endpoints/endpoints.h"
#include "server/endpoints/feed.h"

namespace orvane::server {
namespace {

constexpr int kMaxHelps = 5;
constexpr int kAsksForLives = 0;  // Any other type asks for potions.
constexpr FeedList kRequests{.table = "lives_requests", .record_view = "lives_records", .keeps_own_newest = true};

Json OwnRequest(Call& call, int id) {
  Json request = FeedItem(call, kRequests, id);
  Require(request["userId"] == call.caller.id, "not your request");
  return request;
}

}  // namespace

// The team id comes from the query here, and a missing one is refused as invalid.
Json LivesRequestList(Call& call) { return FeedPage(call, kRequests, call.input.QueryNumber("teamId")); }

Json HelpList(Call& call) {
  const int id = call.input.PathId();
  OwnRequest(call, id);
  Json helps = call.db.Rows("SELECT * FROM help_records WHERE livesId = ? ORDER BY id", {id});
  // Only the game knows which helps have been collected.
  for (Json& help : helps) help["isUse"] = false;
  return helps;
}

Json PostLivesRequest(Call& call) {
  call.RequireMemberOf(call.input.Number("teamId"));
  const int id = call.db.Insert("INSERT INTO lives_requests (team, player, time, type) VALUES (?, ?, ?, ?)",
                                {call.caller.team, call.caller.id, call.now, call.input.NumberOrZero("type")});
  return FeedItem(call, kRequests, id);
}

Json HelpLivesRequest(Call& call) {
  const int id = call.input.PathId();
  const Json request = FeedItem(call, kRequests, id);
  call.RequireMemberOf(request["teamId"]);
  Require(request["userId"] != call.caller.id, "this is your own request");
  // At helpCount 4 a fifth help is still taken; at 5 it is refused.
  Require(request["helpCount"] < kMaxHelps, "the request has all its helps");
  // A player can help the same request only once, so a full one has had five different helpers.
  Require(!call.db.Number("SELECT id FROM helps WHERE request = ? AND player = ?", {id, call.caller.id}),
          "already helped");
  call.db.Insert("INSERT INTO helps (request, player, time) VALUES (?, ?, ?)", {id, call.caller.id, call.now});
  return nullptr;
}

// The game pays out a potion request when its deletion succeeds, so that may happen only once, and only when it is
// full.
Json DeleteLivesRequest(Call& call) {
  const int id = call.input.PathId();
  // Deleting a second time fails here, since the row is gone and FeedItem refuses a missing item.
  const Json request = OwnRequest(call, id);
  // A request of type 0 can go with 2 helps; one of type 1 is refused at 4 and passes at 5.
  Require(request["type"] == kAsksForLives || request["helpCount"] >= kMaxHelps, "the request still needs helps");
  call.db.Run("DELETE FROM lives_requests WHERE id = ?", {id});
  return nullptr;
}

}  // namespace orvane::server
