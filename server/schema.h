#pragma once

namespace orvane::server {

class Database;

// Creates the tables and views in a new database, and leaves an existing one as it is.
void CreateSchema(Database& database);

}  // namespace orvane::server
