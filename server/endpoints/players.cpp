#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "server/endpoints/endpoints.h"
#include "server/schema.h"

namespace orvane::server {
namespace {

constexpr int kRankingSize = 100;

Database::Parameter OrNull(std::optional<int> number) {
  return number ? Database::Parameter(*number) : Database::Parameter(nullptr);
}

}  // namespace

Json OwnProfile(Call& call) { return call.db.Row("SELECT * FROM player_records WHERE id = ?", {call.caller.id}); }

Json PlayerRanking(Call& call) {
  const Page page = call.input.RequestedPage(kRankingSize);
  const int total = WholeLength(call.db, "players");
  // A page past the end would walk the whole index to find nothing.
  if (page.offset() >= total) return page.Of(Json::array(), total);
  // The page's places are found in the ranking's index alone, from its nearer end, and only its own players are
  // looked up.
  const Page::Walk walk = page.WalkIn(total);
  return page.Of(
      call.db.Rows(fmt::format("SELECT * FROM player_records WHERE id IN (SELECT id FROM players"
                               " ORDER BY {} LIMIT ? OFFSET ?) ORDER BY level DESC, champion DESC, id",
                               walk.backwards ? "level, champion, id DESC" : "level DESC, champion DESC, id"),
                   {walk.limit, walk.offset}),
      total);
}

// Most senders fill only a few members, so avatar 0 and empty texts mean "unchanged".
Json UpdateProfile(Call& call) {
  const Input& input = call.input;
  call.db.Run(
      "UPDATE players SET name = ifnull(nullif(?, ''), name), country = ifnull(nullif(?, ''), country),"
      " avatar = ifnull(nullif(?, 0), avatar), frame = ifnull(?, frame), banner = ifnull(?, banner),"
      " pendant1 = ifnull(?, pendant1), pendant2 = ifnull(?, pendant2), golden_pass = ? WHERE id = ?",
      {input.TextOrEmpty("name", kMaxName), input.TextOrEmpty("country", kMaxName), input.NumberOrZero("avatar"),
       OrNull(input.DecimalText("frameId")), OrNull(input.DecimalText("banner")), OrNull(input.DecimalText("pendant1")),
       OrNull(input.DecimalText("pendant2")), input.NumberOrZero("isGoldenPass"), call.caller.id});
  return nullptr;
}

// No level of the game lies past the last one, so a higher one is taken as that.
Json SetLevel(Call& call) {
  call.db.Run("UPDATE players SET level = ? WHERE id = ?",
              {std::min(call.input.Number("level"), kLastLevel), call.caller.id});
  return nullptr;
}

Json SetChampion(Call& call) {
  call.db.Run("UPDATE players SET champion = ? WHERE id = ?", {call.input.Number("champion"), call.caller.id});
  return nullptr;
}

Json AddHelps(Call& call) {
  call.db.Run("UPDATE players SET helps = min(helps + ?, ?) WHERE id = ?",
              {call.input.Number("helps"), INT32_MAX, call.caller.id});
  return nullptr;
}

}  // namespace orvane::server
