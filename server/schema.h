#pragma once

#include <string_view>

namespace orvane::server {

class Database;

// Creates the tables and views in a new database, and brings one made by an earlier server up to date.
void CreateSchema(Database& database);

// The counts of the player ranking's places and the number of players, made again from the players, with a warning.
// A failure to write them leaves them as they were, and is logged.
void RecountRanking(Database& database);
// Compares the number of players kept for each level and champion total, and the number of all, with the players
// (about 0.1 s for a million), and makes the counts again where they differ, as when the file was changed by other
// means than the triggers.
void CheckRankingCounts(Database& database);

// The number of items of a team in one of the feed's tables ("chat_lines", "orders", "lives_requests" or
// "card_requests"), without counting them.
int ListLength(Database& database, std::string_view table, int team);

// The number of rows of "players" or "teams", without counting them.
int WholeLength(Database& database, std::string_view table);

}  // namespace orvane::server
