#include "server/team_names.h"

#include <algorithm>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/database.h"

namespace orvane::server {
namespace {

// A piece of this many bytes at most is kept for each place of a name.
constexpr size_t kLongestPiece = 3;

constexpr const char* kTables = R"sql(
CREATE TABLE team_name_pieces (
  piece TEXT NOT NULL,
  score INTEGER NOT NULL,
  team INTEGER NOT NULL,
  PRIMARY KEY (piece, score DESC, team)) WITHOUT ROWID;
CREATE TABLE team_name_piece_counts (
  piece TEXT PRIMARY KEY,
  names INTEGER NOT NULL) WITHOUT ROWID;
-- Teams are listed here as they are made, also by a server that does not keep the index, until they are indexed.
CREATE TABLE unindexed_team_names (team INTEGER PRIMARY KEY);

CREATE TRIGGER teams_added_to_names AFTER INSERT ON teams BEGIN
  INSERT INTO unindexed_team_names (team) VALUES (new.id);
END;
CREATE TRIGGER teams_removed_from_names AFTER DELETE ON teams BEGIN
  DELETE FROM team_name_pieces WHERE team = old.id;
  DELETE FROM unindexed_team_names WHERE team = old.id;
END;
)sql";

// Made once the teams there are indexed, which is quicker without them.
constexpr const char* kKeepers = R"sql(
CREATE INDEX team_name_pieces_by_team ON team_name_pieces (team);
CREATE TRIGGER team_name_pieces_added AFTER INSERT ON team_name_pieces BEGIN
  INSERT INTO team_name_piece_counts (piece, names) VALUES (new.piece, 1)
    ON CONFLICT (piece) DO UPDATE SET names = names + 1;
END;
CREATE TRIGGER team_name_pieces_removed AFTER DELETE ON team_name_pieces BEGIN
  UPDATE team_name_piece_counts SET names = names - 1 WHERE piece = old.piece;
END;
)sql";

// instr() looks for a match at the text's start and at every byte that does not continue a character.
bool IsMatchPlace(std::string_view folded, size_t place) {
  return place == 0 || (static_cast<unsigned char>(folded[place]) & 0xc0) != 0x80;
}

// Every piece of one to three bytes that begins where instr() looks. A keyword of up to three bytes found by instr()
// in a name is one of that name's pieces, and each of them is such a keyword.
std::set<std::string> NamePieces(std::string_view folded) {
  std::set<std::string> pieces;
  for (size_t place = 0; place < folded.size(); ++place) {
    if (!IsMatchPlace(folded, place)) continue;
    for (size_t length = 1; length <= kLongestPiece && place + length <= folded.size(); ++length) {
      pieces.emplace(folded.substr(place, length));
    }
  }
  return pieces;
}

// The pieces of three bytes that a name holds wherever it holds the keyword: each begins where the keyword does, or
// at a byte of it that does not continue a character, which the name holds at a place where instr() looks.
std::set<std::string> KeywordPieces(std::string_view folded) {
  std::set<std::string> pieces;
  for (size_t place = 0; place + kLongestPiece <= folded.size(); ++place) {
    if (IsMatchPlace(folded, place)) pieces.emplace(folded.substr(place, kLongestPiece));
  }
  return pieces;
}

int NamesHolding(Database& database, std::string_view piece) {
  return database.Number("SELECT names FROM team_name_piece_counts WHERE piece = ?", {piece}).value_or(0);
}

}  // namespace

void CreateTeamNameIndex(Database& database) {
  database.RunScript(kTables);
  // The teams there are indexed at once, in the index's order, and the pieces are counted after.
  struct Entry {
    std::string piece;
    int64_t score;
    int64_t team;
  };
  std::vector<Entry> entries;
  for (const Json& team : database.Rows("SELECT id, lower(name) AS folded, score FROM teams")) {
    for (std::string piece : NamePieces(team["folded"].get_ref<const std::string&>())) {
      entries.push_back({std::move(piece), team["score"], team["id"]});
    }
  }
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    if (const auto order = a.piece <=> b.piece; order != 0) return order < 0;
    return a.score != b.score ? a.score > b.score : a.team < b.team;
  });
  for (const Entry& entry : entries) {
    database.Run("INSERT INTO team_name_pieces (piece, score, team) VALUES (?, ?, ?)",
                 {entry.piece, entry.score, entry.team});
  }
  database.Run(
      "INSERT INTO team_name_piece_counts (piece, names) SELECT piece, count(*) FROM team_name_pieces GROUP BY piece");
  database.RunScript(kKeepers);
}

void IndexNewTeamNames(Database& database) {
  const Json teams = database.Rows(
      "SELECT t.id, lower(t.name) AS folded, t.score FROM unindexed_team_names u JOIN teams t ON t.id = u.team");
  if (teams.empty()) return;
  for (const Json& team : teams) {
    const int64_t id = team["id"];
    const int64_t score = team["score"];
    for (const std::string& piece : NamePieces(team["folded"].get_ref<const std::string&>())) {
      database.Run("INSERT OR IGNORE INTO team_name_pieces (piece, score, team) VALUES (?, ?, ?)", {piece, score, id});
    }
  }
  database.Run("DELETE FROM unindexed_team_names");
}

std::optional<KeywordLookup> LookUpKeyword(Database& database, std::string_view keyword) {
  if (database.Number("SELECT 1 FROM unindexed_team_names LIMIT 1")) return std::nullopt;
  const std::string folded = database.Row("SELECT lower(?) AS folded", {keyword})["folded"];
  if (folded.size() <= kLongestPiece) {
    return KeywordLookup{.piece = folded, .exact = true, .names = NamesHolding(database, folded)};
  }
  KeywordLookup rarest;
  bool first = true;
  for (const std::string& piece : KeywordPieces(folded)) {
    const int names = NamesHolding(database, piece);
    if (first || names < rarest.names) rarest = {.piece = piece, .exact = false, .names = names};
    first = false;
    if (names == 0) break;
  }
  return rarest;
}

std::pair<int64_t, int64_t> KeywordMatches::Generation(Database& database) {
  const Json row = database.Row(
      "SELECT (SELECT length FROM list_lengths WHERE list = 'teams' AND team = 0) AS teams,"
      " (SELECT seq FROM sqlite_sequence WHERE name = 'teams') AS last");
  return {row["teams"].is_number() ? row["teams"].get<int64_t>() : 0,
          row["last"].is_number() ? row["last"].get<int64_t>() : 0};
}

void KeywordMatches::Renew(Database& database) {
  if (const auto generation = Generation(database); generation != generation_) {
    generation_ = generation;
    matches_.clear();
    kept_ = 0;
  }
}

const std::vector<int64_t>* KeywordMatches::Find(Database& database, const std::string& keyword) {
  Renew(database);
  const auto found = matches_.find(keyword);
  return found == matches_.end() ? nullptr : &found->second;
}

void KeywordMatches::Keep(Database& database, const std::string& keyword, const std::vector<int64_t>& teams) {
  const size_t cost = Cost(keyword, teams.size());
  if (keyword.size() > kLongestKept || cost > kMostKept) return;
  Renew(database);
  if (kept_ + cost > kMostKept) {
    matches_.clear();
    kept_ = 0;
  }
  if (matches_.emplace(keyword, teams).second) kept_ += cost;
}

}  // namespace orvane::server
