#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Nothing when the index cannot answer, because a team is not in it yet. An empty keyword is not looked up.
std::optional<KeywordLookup> LookUpKeyword(Database& database, std::string_view keyword);

}  // namespace orvane::server
