#include <algorithm>

#include <fmt/format.h>

#include "server/endpoints/endpoints.h"
#include "server/schema.h"
#include "server/team_names.h"

namespace orvane::server {
namespace {

constexpr int kMaxMembers = 50;
constexpr int kSearchSize = 50;
constexpr int kRandomTeamCount = 20;
constexpr int kShufflePrime = 65537;
// The shuffle's products of two numbers below its prime fit 64 bits only up to this. The game's ids are 32-bit, so
// only a file changed by other means holds a team id beyond it.
constexpr int64_t kLargestShuffledId = INT32_MAX;
constexpr std::string_view kOpen = "Open";
constexpr std::string_view kClosed = "Close";

Json FindTeam(Database& db, int team) { return db.Row("SELECT * FROM team_records WHERE id = ?", {team}); }

std::string PostedTeamType(const Input& input) {
  std::string type = input.Text("teamType", kMaxName);
  Require(type == kOpen || type == kClosed, "invalid teamType");
  return type;
}

bool LeadsOwnTeam(Call& call) {
  return call.db.Number("SELECT leader FROM teams WHERE id = ?", {call.caller.team}) == call.caller.id;
}

void AddCallerTo(Call& call, int team) {
  Require(call.caller.team == 0, "already in a team");
  call.db.Run("INSERT INTO members (player, team, time) VALUES (?, ?, ?)", {call.caller.id, team, call.now});
}

// The game sends its creator's level as the team's score, which ranks the team: the level to play next, which is one
// past the last level won and posted, and at most the one after the last level. A higher score is taken as that.
int CreatorScore(Call& call) {
  const int posted = call.db.Number("SELECT level FROM players WHERE id = ?", {call.caller.id}).value_or(0);
  return std::min(call.input.NumberOrZero("score"), std::min(posted, kLastLevel) + 1);
}

}  // namespace

Json SearchTeams(Call& call) {
  const Page page = call.input.RequestedPage(kSearchSize);
  const std::string keyword = call.input.QueryText("keyWord");
  // The page's places are found in an index in the ranking's order, walked from the end nearer the page, and only its
  // own teams count their members. `places` selects the list's teams, whose score and id the index's columns
  // `score` and `id` hold.
  const auto statement = [](std::string_view places, std::string_view score, std::string_view id,
                            const Page::Walk& walk) {
    return fmt::format(
        "SELECT * FROM team_records WHERE id IN ({} ORDER BY {} LIMIT ? OFFSET ?) ORDER BY score DESC, id", places,
        walk.backwards ? fmt::format("{}, {} DESC", score, id) : fmt::format("{} DESC, {}", score, id));
  };
  const auto empty = [&](int total) { return page.Of(Json::array(), total); };
  // Every name holds the empty keyword, so that list's length is kept.
  if (keyword.empty()) {
    const int total = WholeLength(call.db, "teams");
    if (page.offset() >= total) return empty(total);
    const Page::Walk walk = page.WalkIn(total);
    return page.Of(call.db.Rows(statement("SELECT id FROM teams", "score", "id", walk), {walk.limit, walk.offset}),
                   total);
  }
  const auto lookup = LookUpKeyword(call.db, keyword);
  // Until every team is in the index, every name is read.
  if (!lookup) {
    constexpr const char* kHolding = "SELECT id FROM teams WHERE instr(lower(name), lower(?))";
    const int total = *call.db.Number(fmt::format("SELECT count(*) FROM ({})", kHolding), {keyword});
    if (page.offset() >= total) return empty(total);
    const Page::Walk walk = page.WalkIn(total);
    return page.Of(call.db.Rows(statement(kHolding, "score", "id", walk), {keyword, walk.limit, walk.offset}), total);
  }
  if (lookup->exact) {
    if (page.offset() >= lookup->names) return empty(lookup->names);
    const Page::Walk walk = page.WalkIn(lookup->names);
    return page.Of(call.db.Rows(statement("SELECT team FROM team_name_pieces WHERE piece = ?", "score", "team", walk),
                                {lookup->piece, walk.limit, walk.offset}),
                   lookup->names);
  }
  // Only the names that hold the rarest piece of the keyword are read, in the ranking's order, and the teams found
  // are kept for the next pages.
  std::vector<int64_t> read;
  const std::vector<int64_t>* teams = call.keyword_matches.Find(call.db, keyword);
  if (!teams) {
    if (lookup->names > 0) {
      read = call.db.Numbers(
          "SELECT p.team FROM team_name_pieces p JOIN teams t ON t.id = p.team"
          " WHERE p.piece = ? AND instr(lower(t.name), lower(?)) ORDER BY p.score DESC, p.team",
          {lookup->piece, keyword});
    }
    call.keyword_matches.Keep(call.db, keyword, read);
    teams = &read;
  }
  const int total = static_cast<int>(teams->size());
  if (page.offset() >= total) return empty(total);
  const auto first = teams->begin() + page.offset();
  const auto last = teams->begin() + std::min<int64_t>(total, page.offset() + page.size);
  const Json ids(std::vector<int64_t>(first, last));
  return page.Of(call.db.Rows("SELECT * FROM team_records WHERE id IN (SELECT value FROM json_each(?))"
                              " ORDER BY score DESC, id",
                              {ids.dump()}),
                 total);
}

// The x for which factor * x is 1 modulo the prime, by Fermat's little theorem.
int64_t ShuffleInverse(int64_t factor, int64_t prime) {
  int64_t inverse = 1;
  for (int64_t power = prime - 2; power > 0; power >>= 1, factor = factor * factor % prime) {
    if (power & 1) inverse = inverse * factor % prime;
  }
  return inverse;
}

bool IsPrime(int64_t number) {
  if (number < 2) return false;
  for (int64_t divisor = 2; divisor * divisor <= number; ++divisor) {
    if (number % divisor == 0) return false;
  }
  return true;
}

// The least prime above every id, and no less than kShufflePrime, so that each place of the shuffle below the last
// id holds one id however many teams there have been.
int64_t ShufflePrime(int64_t last_id) {
  int64_t prime = std::max<int64_t>(kShufflePrime, last_id + 1);
  while (!IsPrime(prime)) ++prime;
  return prime;
}

Json RandomTeams(Call& call) {
  // Read whole: a 32-bit read of a larger id would give its low bits.
  const int64_t last_id = call.db.Numbers("SELECT ifnull(max(id), 0) FROM teams").front();
  const int64_t prime = ShufflePrime(std::min(last_id, kLargestShuffledId));
  // Multiplying by a random factor modulo the prime shuffles the ids.
  const int64_t factor = std::uniform_int_distribution<int64_t>(1, prime - 1)(call.random);
  // Each place of the shuffle holds one id, so the teams are found by walking the places in order, until the walk has
  // looked up as many teams as ordering them all would read.
  const int64_t inverse = ShuffleInverse(factor, prime);
  const int budget = WholeLength(call.db, "teams");
  int looked_up = 0;
  Json teams = Json::array();
  for (int64_t place = 1; place < prime && looked_up <= budget && last_id <= kLargestShuffledId; ++place) {
    const int64_t id = place * inverse % prime;
    if (id > last_id) continue;
    ++looked_up;
    Json team = call.db.Row("SELECT * FROM team_records WHERE id = ? AND capacity < ?", {id, kMaxMembers});
    if (!team.is_null()) teams.push_back(std::move(team));
    if (std::ssize(teams) == kRandomTeamCount) return teams;
  }
  if (looked_up <= budget && last_id <= kLargestShuffledId) return teams;
  return call.db.Rows("SELECT * FROM team_records WHERE capacity < ? ORDER BY id * ? % ? LIMIT ?",
                      {kMaxMembers, factor, prime, kRandomTeamCount});
}

// A missing team is a success with null data, which is how the game learns that its team is gone.
Json TeamDetails(Call& call) { return FindTeam(call.db, call.input.PathId()); }

Json TeamMembers(Call& call) {
  const Page page = call.input.RequestedPage(kMaxMembers);
  const int team = call.input.QueryNumber("teamId");
  return page.Of(call.db.Rows("SELECT * FROM player_records WHERE id IN (SELECT player FROM members WHERE team = ?)"
                              " ORDER BY level DESC, champion DESC, id LIMIT ? OFFSET ?",
                              {team, page.size, page.offset()}),
                 *call.db.Number("SELECT count(*) FROM members WHERE team = ?", {team}));
}

Json CreateTeam(Call& call) {
  const Input& input = call.input;
  const int team = call.db.Insert(
      "INSERT INTO teams (leader, name, description, image, type, required_level, score) VALUES (?, ?, ?, ?, ?, ?, ?)",
      {call.caller.id, input.Text("teamName", kMaxName), input.TextOrEmpty("teamDescribe", kMaxProse),
       input.TextOrEmpty("image", kMaxName), PostedTeamType(input), input.NumberOrZero("requiredLevel"),
       CreatorScore(call)});
  AddCallerTo(call, team);
  IndexNewTeamNames(call.db);
  return FindTeam(call.db, team);
}

Json EditTeam(Call& call) {
  const Input& input = call.input;
  call.RequireMemberOf(input.PathId());
  Require(LeadsOwnTeam(call), "only the leader edits the team");
  call.db.Run("UPDATE teams SET description = ?, image = ?, type = ?, required_level = ? WHERE id = ?",
              {input.TextOrEmpty("teamDescribe", kMaxProse), input.TextOrEmpty("image", kMaxName),
               PostedTeamType(input), input.NumberOrZero("requiredLevel"), call.caller.team});
  return nullptr;
}

// The required level is left to the game, because the level known here lags behind the player's.
Json JoinTeam(Call& call) {
  const Json team = FindTeam(call.db, call.input.Number("teamId"));
  Require(!team.is_null(), "no such team");
  Require(team["teamType"].get<std::string>() != kClosed, "the team is closed");
  Require(team["capacity"] < kMaxMembers, "the team is full");
  AddCallerTo(call, team["id"]);
  return OwnProfile(call);
}

Json LeaveTeam(Call& call) {
  const Caller& caller = call.caller;
  call.db.Run("DELETE FROM members WHERE player = ?", {caller.id});
  if (!LeadsOwnTeam(call)) return nullptr;

  if (const auto heir =
          call.db.Number("SELECT player FROM members WHERE team = ? ORDER BY id LIMIT 1", {caller.team})) {
    call.db.Run("UPDATE teams SET leader = ? WHERE id = ?", {*heir, caller.team});
  } else {
    call.db.Run("DELETE FROM teams WHERE id = ?", {caller.team});
  }
  return nullptr;
}

Json RemoveMember(Call& call) {
  const int member = call.input.Number("kickOutUserId");
  Require(LeadsOwnTeam(call), "only the leader removes a member");
  Require(member != call.caller.id, "the leader cannot be removed");
  const int removed = call.db.Run("DELETE FROM members WHERE player = ? AND team = ?", {member, call.caller.team});
  Require(removed > 0, "no such member");
  return nullptr;
}

}  // namespace orvane::server
