#pragma once

#include <string_view>

namespace orvane::server {

class Database;

// Creates the tables and views in a new database, and brings one made by an earlier server up to date.
void CreateSchema(Database& database);

// The number of items of a team in one of the feed's tables ("chat_lines", "orders", "lives_requests" or
// "card_requests"), without counting them.
int ListLength(Database& database, std::string_view table, int team);

// The number of rows of "players" or "teams", without counting them.
int WholeLength(Database& database, std::string_view table);

}  // namespace orvane::server
