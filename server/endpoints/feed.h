#pragma once

#include <string_view>

#include "server/call.h"

namespace orvane::server {

// One of the four lists of a team's feed.
struct FeedList {
  std::string_view table;
  std::string_view record_view;
  // The caller's newest item is listed however old it is, since the game collects helps and cards from its row.
  bool keeps_own_newest = false;
};

// A page of the list, counted from the newest item but given oldest first. Only the team's members may read it.
Json FeedPage(Call& call, const FeedList& list, int team);

// The record of one item; a missing one is refused.
Json FeedItem(Call& call, const FeedList& list, int id);

}  // namespace orvane::server
