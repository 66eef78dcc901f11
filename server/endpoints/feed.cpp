/*
 * Reads pages and single items of a team's feed lists, and serves the chat and the orders. A
 * FeedList names the table to count in and the view to read records from, so the same two
 * functions work for each list. Posting checks the team first, then inserts under the caller's own
 * id.
 */
#include "server/endpoints/feed.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/endpoints/endpoints.h"
#include "server/schema.h"

namespace orvane::server {
namespace {

constexpr int kFeedPageSize = 30;
constexpr FeedList kChat{.table = "chat_lines", .record_view = "chat_records"};
constexpr FeedList kOrders{.table = "orders", .record_view = "order_records"};

// Expects the items newest first. On a full page of 30 the oldest item gives way to the caller's,
// so the page stays at 30; a shorter page grows by one. With no item of the caller's, max(id) is
// NULL and nothing changes.
void KeepOwnNewest(Call& call, const FeedList& list, const Page& page, Json& newest_first) {
  const auto own = call.db.Number(fmt::format("SELECT max(id) FROM {} WHERE player = ?", list.table), {call.caller.id});
  if (!own || std::ranges::any_of(newest_first, [&](const Json& item) { return item["id"] == *own; })) return;
  if (std::ssize(newest_first) == page.size) newest_first.erase(newest_first.size() - 1);
  newest_first.push_back(FeedItem(call, list, *own));
}

}  // namespace

Json FeedPage(Call& call, const FeedList& list, int team) {
  call.RequireMemberOf(team);
  const Page page = call.input.RequestedPage(kFeedPageSize);
  Json items =
      call.db.Rows(fmt::format("SELECT * FROM {} WHERE teamId = ? ORDER BY id DESC LIMIT ? OFFSET ?", list.record_view),
                   {team, page.size, page.offset()});
  // Must run before the reversal, because it drops and appends at the old end. Later pages are
  // left as they were read.
  if (list.keeps_own_newest && page.number == 1) KeepOwnNewest(call, list, page, items);
  // The game keeps the order of items that were posted within the same second.
  std::reverse(items.begin(), items.end());
  return page.Of(std::move(items), ListLength(call.db, list.table, team));
}

Json FeedItem(Call& call, const FeedList& list, int id) {
  // A view's name cannot be a bound parameter, so it is formatted in from the FeedList constants;
  // the id is bound. Membership is not checked here and is left to the caller.
  Json item = call.db.Row(fmt::format("SELECT * FROM {} WHERE id = ?", list.record_view), {id});
  Require(!item.is_null(), "no such item");
  return item;
}

Json ChatList(Call& call) { return FeedPage(call, kChat, call.input.PathId()); }

Json PostChatLine(Call& call) {
  call.RequireMemberOf(call.input.Number("teamId"));
  const int id = call.db.Insert("INSERT INTO chat_lines (team, player, time, text) VALUES (?, ?, ?, ?)",
                                {call.caller.team, call.caller.id, call.now, call.input.Text("descn", kMaxProse)});
  // Reading the new row back through the view gives the reply the same form as a list entry.
  return FeedItem(call, kChat, id);
}

Json OrderList(Call& call) { return FeedPage(call, kOrders, call.input.PathId()); }

// The team comes from the caller, not from the body. A missing type is stored as an empty text and
// a missing amount as 0, but an empty remark is refused.
Json PostOrder(Call& call) {
  const Input& input = call.input;
  Require(call.caller.team != 0, "not in a team");
  call.db.Insert("INSERT INTO orders (team, player, time, type, amount, remark) VALUES (?, ?, ?, ?, ?, ?)",
                 {call.caller.team, call.caller.id, call.now, input.TextOrEmpty("orderType", kMaxName),
                  input.NumberOrZero("amount"), input.Text("remark", kMaxName)});
  return nullptr;
}

}  // namespace orvane::server
