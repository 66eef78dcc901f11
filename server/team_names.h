#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane::server {

class Database;

// An index of the teams' names for the search with a keyword, which finds the names that hold the keyword, letters
// of A to Z in either case alike (SQLite's lower and instr). Each name is kept as its pieces of one, two and three
// bytes, each beside the team's score, so that the teams whose names hold a piece are read in the ranking's order,
// and the number of names that hold each piece is kept. A keyword of up to three bytes is a piece itself; a longer
// one is looked for only among the names that hold its rarest piece of three.
//
// Names and scores do not change, so a team is indexed once, when it is made; a team that a server without the index
// made is indexed by the next one that makes a team.

// The tables and the triggers that keep the index as teams go, and the teams there are indexed.
void CreateTeamNameIndex(Database& database);
// Indexes the teams made since the last time.
void IndexNewTeamNames(Database& database);

// How a keyword is looked for: in the names that hold `piece`, and whether each must still be read.
struct KeywordLookup {
  std::string piece;
  bool exact = false;  // Every name that holds the piece holds the keyword.
  int names = 0;       // How many names hold the piece.
};

// The teams whose names hold each longer keyword, in the ranking's order, as reading the names found them; kept until
// a team comes or goes (also one made or deleted by another server on the same file), so that a common keyword is
// not read again for each page, and a deep page costs what the first does. What it holds is bounded, the keywords
// too: a keyword that finds few teams or none costs about what its bytes hold, so that a crowd of keywords that find
// nothing cannot grow it without end.
class KeywordMatches {
 public:
  // Nothing when the keyword has not been read since the last team came or went.
  const std::vector<int64_t>* Find(Database& database, const std::string& keyword);
  void Keep(Database& database, const std::string& keyword, const std::vector<int64_t>& teams);
  // How much it holds, counted in teams: each keyword with its teams, and about what the keyword takes itself.
  size_t kept() const { return kept_; }
  size_t keywords() const { return matches_.size(); }
  static constexpr size_t kMostKept = 1 << 20;

 private:
  static constexpr size_t kLongestKept = 256;
  // What a keyword's entry takes besides its teams, in teams: its bytes and the map's own, of about 64 bytes.
  static size_t Cost(const std::string& keyword, size_t teams) {
    return teams + (keyword.size() + 64 + sizeof(int64_t) - 1) / sizeof(int64_t);
  }

  // Changes whenever a team comes or goes: the number of teams, and the last id given to one.
  std::pair<int64_t, int64_t> Generation(Database& database);
  void Renew(Database& database);

  std::pair<int64_t, int64_t> generation_{-1, -1};
  std::unordered_map<std::string, std::vector<int64_t>> matches_;
  size_t kept_ = 0;  // What is kept over all keywords, as Cost counts it.
};

// Nothing when the index cannot answer, because a team is not in it yet. An empty keyword is not looked up.
std::optional<KeywordLookup> LookUpKeyword(Database& database, std::string_view keyword);

}  // namespace orvane::server
