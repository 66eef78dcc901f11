/*
 * Lets team members ask each other for cards, on top of the shared feed functions. A request is
 * open while its giver is NULL, and fulfilling it writes the caller's id there. Only the player
 * who posted a request can delete it.
 */
#include "server/endpoints/endpoints.h"
#include "server/endpoints/feed.h"

namespace orvane::server {
namespace {

constexpr FeedList kRequests{.table = "card_requests", .record_view = "card_records", .keeps_own_newest = true};

}  // namespace

Json CardRequestList(Call& call) { return FeedPage(call, kRequests, call.input.PathId()); }

Json CardRequestDetails(Call& call) {
  Json request = FeedItem(call, kRequests, call.input.PathId());
  // The owner can read the request even after leaving the team; others must be in the team it was
  // posted to.
  if (request["userId"] != call.caller.id) call.RequireMemberOf(request["teamId"]);
  return request;
}

Json PostCardRequest(Call& call) {
  call.RequireMemberOf(call.input.Number("teamId"));
  const int id = call.db.Insert("INSERT INTO card_requests (team, player, time, card) VALUES (?, ?, ?, ?)",
                                {call.caller.team, call.caller.id, call.now, call.input.Text("cardId", kMaxName)});
  return FeedItem(call, kRequests, id);
}

Json FulfilCardRequest(Call& call) {
  const int id = call.input.Number("id");
  const Json request = FeedItem(call, kRequests, id);
  call.RequireMemberOf(request["teamId"]);
  Require(request["userId"] != call.caller.id, "this is your own request");
  // The NULL test sits in the update itself, so a second giver changes 0 rows and is refused
  // instead of replacing the first.
  const int given =
      call.db.Run("UPDATE card_requests SET giver = ? WHERE id = ? AND giver IS NULL", {call.caller.id, id});
  Require(given > 0, "the card has already been given");
  return nullptr;
}

Json DeleteCardRequest(Call& call) {
  // Another player's request and an unknown id both match no row, and get the same refusal.
  const int deleted =
      call.db.Run("DELETE FROM card_requests WHERE id = ? AND player = ?", {call.input.Number("id"), call.caller.id});
  Require(deleted > 0, "no such request of yours");
  return nullptr;
}

}  // namespace orvane::server
