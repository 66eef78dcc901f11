#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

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
  int total = WholeLength(call.db, "players");
  // A page past the end would walk the whole index to find nothing.
  if (page.offset() >= total) return page.Of(Json::array(), total);
  // The page's first place is found from the counts of each level and champion total, and within those of each
  // block of ids, each walked from its nearer end, so that the ranking's index is walked for at most one block
  // before the page.
  const auto reach = [&](std::string_view order, std::string_view reversed, std::string_view sql_front,
                         Database::Parameters parameters, int64_t length, int64_t place) {
    const bool backwards = place >= length / 2;
    auto reached = call.db.RowReaching(fmt::format("{} ORDER BY {}", sql_front, backwards ? reversed : order),
                                       parameters, backwards ? length - 1 - place : place);
    if (reached && backwards) reached->before = length - reached->before - reached->count;
    return reached;
  };
  // The counts that the page rests on are checked against each other and the players of the block it starts in, so
  // that counts changed by other means than the triggers give no wrong page: such a page is read from the ranking's
  // index alone, and the counts are made again.
  const auto answer = [&](const std::vector<int64_t>& ids) {
    return page.Of(call.db.Rows("SELECT * FROM player_records WHERE id IN (SELECT value FROM json_each(?))"
                                " ORDER BY level DESC, champion DESC, id",
                                {Json(ids).dump()}),
                   total);
  };
  const auto damaged = [&] {
    RecountRanking(call.db);
    total = WholeLength(call.db, "players");
    return answer(call.db.Numbers("SELECT id FROM players ORDER BY level DESC, champion DESC, id LIMIT ? OFFSET ?",
                                  {page.size, page.offset()}));
  };
  if (call.db.Number("SELECT sum(players) = ?1 AND min(players) > 0 FROM ranking_groups", {total}) != 1) {
    return damaged();
  }
  const auto group = reach("level DESC, champion DESC", "level, champion",
                           "SELECT players, level, champion FROM ranking_groups", {}, total, page.offset());
  if (!group) return damaged();
  const int64_t level = group->columns[0];
  const int64_t champion = group->columns[1];
  if (call.db.Number("SELECT sum(players) = ?3 AND min(players) > 0 FROM ranking_blocks WHERE level = ?1 AND "
                     "champion = ?2",
                     {level, champion, group->count}) != 1) {
    return damaged();
  }
  const auto block =
      reach("block", "block DESC", "SELECT players, block FROM ranking_blocks WHERE level = ? AND champion = ?",
            {level, champion}, group->count, page.offset() - group->before);
  if (!block) return damaged();
  const int64_t first_id = block->columns[0] << 10;
  if (call.db.Number("SELECT count(*) FROM players WHERE level = ? AND champion = ? AND id BETWEEN ? AND ?",
                     {level, champion, first_id, first_id + 1023}) != block->count) {
    return damaged();
  }
  const int64_t skip = page.offset() - group->before - block->before;
  // From the first place on: the rest of its group, the rest of its level, then the levels below.
  std::vector<int64_t> ids = call.db.Numbers(
      "SELECT id FROM players WHERE level = ? AND champion = ? AND id >= ? ORDER BY id LIMIT ? OFFSET ?",
      {level, champion, first_id, page.size, skip});
  const auto add = [&](std::string_view sql) {
    if (std::ssize(ids) >= page.size) return;
    const std::vector<int64_t> more =
        call.db.Numbers(sql, {level, champion, static_cast<int64_t>(page.size - std::ssize(ids))});
    ids.insert(ids.end(), more.begin(), more.end());
  };
  add("SELECT id FROM players WHERE level = ?1 AND champion < ?2 ORDER BY champion DESC, id LIMIT ?3");
  add("SELECT id FROM players WHERE level < ?1 AND ?2 = ?2 ORDER BY level DESC, champion DESC, id LIMIT ?3");
  // Counts too high would leave the page short.
  if (std::ssize(ids) < std::min<int64_t>(page.size, total - page.offset())) return damaged();
  return answer(ids);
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
