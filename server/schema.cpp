#include "server/schema.h"

#include <chrono>
#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "server/database.h"
#include "server/team_names.h"

namespace orvane::server {
namespace {

// AUTOINCREMENT keeps an id from being given out twice, which matters because profiles remember ids for good.
constexpr const char* kTables = R"sql(
CREATE TABLE players (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  login_digest TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '',
  avatar INTEGER NOT NULL DEFAULT 0,
  frame INTEGER NOT NULL DEFAULT 0,
  banner INTEGER NOT NULL DEFAULT 0,
  pendant1 INTEGER NOT NULL DEFAULT 0,
  pendant2 INTEGER NOT NULL DEFAULT 0,
  golden_pass INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL DEFAULT 0,
  champion INTEGER NOT NULL DEFAULT 0,
  helps INTEGER NOT NULL DEFAULT 0);
CREATE INDEX players_by_rank ON players (level DESC, champion DESC, id);
-- Player ids begin above those of the sky race's opponents, 10001 to 10004.
INSERT INTO sqlite_sequence (name, seq) VALUES ('players', 20000);

CREATE TABLE tokens (
  id INTEGER PRIMARY KEY,
  digest TEXT NOT NULL UNIQUE,
  player INTEGER NOT NULL REFERENCES players);
CREATE INDEX tokens_by_player ON tokens (player);

CREATE TABLE teams (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  leader INTEGER NOT NULL REFERENCES players,
  name TEXT NOT NULL,
  description TEXT NOT NULL,
  image TEXT NOT NULL,
  type TEXT NOT NULL,
  required_level INTEGER NOT NULL,
  score INTEGER NOT NULL);
CREATE INDEX teams_by_rank ON teams (score DESC, id);

-- The ids tell who joined first, also within one second or after the clock was set back.
CREATE TABLE members (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL UNIQUE REFERENCES players,
  team INTEGER NOT NULL REFERENCES teams,
  time TEXT NOT NULL);
CREATE INDEX members_by_team ON members (team);

CREATE TABLE chat_lines (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
  player INTEGER NOT NULL REFERENCES players,
  time TEXT NOT NULL,
  text TEXT NOT NULL);
CREATE INDEX chat_lines_by_team ON chat_lines (team);

CREATE TABLE orders (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
  player INTEGER NOT NULL REFERENCES players,
  time TEXT NOT NULL,
  type TEXT NOT NULL,
  amount INTEGER NOT NULL,
  remark TEXT NOT NULL);
CREATE INDEX orders_by_team ON orders (team);

-- Requests outlive their team, so that their owner can still collect what was given.
CREATE TABLE lives_requests (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  team INTEGER NOT NULL,
  player INTEGER NOT NULL REFERENCES players,
  time TEXT NOT NULL,
  type INTEGER NOT NULL);
CREATE INDEX lives_requests_by_team ON lives_requests (team);
CREATE INDEX lives_requests_by_player ON lives_requests (player);

CREATE TABLE helps (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  request INTEGER NOT NULL REFERENCES lives_requests ON DELETE CASCADE,
  player INTEGER NOT NULL REFERENCES players,
  time TEXT NOT NULL,
  UNIQUE (request, player));

CREATE TABLE card_requests (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  team INTEGER NOT NULL,
  player INTEGER NOT NULL REFERENCES players,
  time TEXT NOT NULL,
  card TEXT NOT NULL,
  giver INTEGER REFERENCES players);
CREATE INDEX card_requests_by_team ON card_requests (team);
CREATE INDEX card_requests_by_player ON card_requests (player);
)sql";

// Each view is one record of the protocol, with its members' names as columns. None of them has a credential.
constexpr const char* kRecordViews = R"sql(
CREATE VIEW player_records AS
  SELECT p.id, p.name, p.country, p.avatar, p.frame AS frameId, p.banner, p.pendant1, p.pendant2,
         p.golden_pass AS isGoldenPass, p.level, p.champion, p.helps, ifnull(m.team, 0) AS teamId,
         t.leader IS p.id AS isLeader, ifnull(m.time, '') AS joinTeamTime, ifnull(t.name, '') AS teamName,
         ifnull(t.image, '') AS teamImage
  FROM players p LEFT JOIN members m ON m.player = p.id LEFT JOIN teams t ON t.id = m.team;

CREATE VIEW team_records AS
  SELECT t.id, t.name AS teamName, t.description AS teamDescribe, t.image, t.type AS teamType,
         t.required_level AS requiredLevel, t.score, (SELECT count(*) FROM members WHERE team = t.id) AS capacity
  FROM teams t;

CREATE VIEW posters AS
  SELECT id AS userId, name AS userName, golden_pass AS isGoldenPass, avatar, frame AS frameId FROM players;

CREATE VIEW chat_records AS
  SELECT c.id, c.team AS teamId, c.time, posters.*, c.text AS descn
  FROM chat_lines c JOIN posters ON userId = c.player;

CREATE VIEW order_records AS
  SELECT o.id, o.team AS teamId, o.time, posters.*, o.remark, o.amount, o.type, o.time AS createTime,
         t.name AS teamnName
  FROM orders o JOIN posters ON userId = o.player JOIN teams t ON t.id = o.team;

CREATE VIEW lives_records AS
  SELECT r.id, r.team AS teamId, r.time, posters.*, r.type,
         (SELECT count(*) FROM helps WHERE request = r.id) AS helpCount
  FROM lives_requests r JOIN posters ON userId = r.player;

CREATE VIEW help_records AS
  SELECT h.id, h.request AS livesId, h.player AS helpUserId, h.time AS createTime, p.name AS userName, 0 AS type
  FROM helps h JOIN players p ON p.id = h.player;

CREATE VIEW card_records AS
  SELECT r.id, r.team AS teamId, r.time, posters.*, r.card AS cardId, ifnull(g.id || '', '') AS toUserId,
         ifnull(g.name, '') AS toUserName, ifnull(g.avatar, 0) AS toUserAvatar,
         ifnull(g.banner || '', '') AS toUserBanner, ifnull(g.pendant1 || '', '') AS toUserPendant1,
         ifnull(g.pendant2 || '', '') AS toUserPendant2, ifnull(g.frame || '', '') AS toUserFrameId,
         ifnull(g.golden_pass || '', '') AS toUserIsGoldenPass
  FROM card_requests r JOIN posters ON userId = r.player LEFT JOIN players g ON g.id = r.giver;
)sql";

// Each feed list's length for each team, kept as items come and go, so that a page does not count the whole list.
// Deleting a team deletes its chat lines and orders row by row, which the triggers count too.
constexpr const char* kListLengths = R"sql(
CREATE TABLE list_lengths (
  list TEXT NOT NULL,
  team INTEGER NOT NULL,
  length INTEGER NOT NULL,
  PRIMARY KEY (list, team)) WITHOUT ROWID;
)sql";

constexpr const char* kFeedTables[] = {"chat_lines", "orders", "lives_requests", "card_requests"};

// The player ranking and the team search, with no keyword, list every player and every team.
constexpr const char* kWholeTables[] = {"players", "teams"};

// Version 1 had the tables and the views; version 2 added the feed lists' lengths, version 3 the lengths of the whole
// player and team lists and the team names in the ranking's order, version 4 the index of the names' pieces, and
// version 5 the counts of the player ranking's places.
constexpr int kLatestVersion = 5;

// How long a server that opens the database waits for another one that is bringing it up to date.
constexpr std::chrono::seconds kUpgradeWait{120};

// A length kept as rows come and go; the table's rows are counted once, when the length is added.
void KeepLength(Database& database, std::string_view table, std::string_view list_key) {
  const bool by_team = list_key == "team";
  database.Run(fmt::format("INSERT INTO list_lengths (list, team, length) SELECT '{0}', {1}, count(*) FROM {0}{2}",
                           table, list_key, by_team ? " GROUP BY team" : ""));
  database.RunScript(fmt::format(R"sql(
CREATE TRIGGER {0}_added AFTER INSERT ON {0} BEGIN
  INSERT INTO list_lengths (list, team, length) VALUES ('{0}', {1}, 1)
    ON CONFLICT (list, team) DO UPDATE SET length = length + 1;
END;
CREATE TRIGGER {0}_removed AFTER DELETE ON {0} BEGIN
  UPDATE list_lengths SET length = length - 1 WHERE list = '{0}' AND team = {2};
END;
)sql",
                                 table, by_team ? "new.team" : list_key, by_team ? "old.team" : list_key)
                         .c_str());
}

void CountListLengths(Database& database) {
  database.RunScript(kListLengths);
  for (const std::string_view table : kFeedTables) KeepLength(database, table, "team");
}

// The whole lists are kept under team 0, which no team has. A search with a keyword reads the names in the ranking's
// order from the index alone.
void CountWholeTables(Database& database) {
  for (const std::string_view table : kWholeTables) KeepLength(database, table, "0");
  database.RunScript("CREATE INDEX teams_by_rank_with_names ON teams (score DESC, id, name)");
}

// What a player adds to the counts at its place, and what it takes from them when it goes or moves.
constexpr const char* kPlaceTaken = R"sql(
  INSERT INTO ranking_groups (level, champion, players) VALUES (new.level, new.champion, 1)
    ON CONFLICT DO UPDATE SET players = players + 1;
  INSERT INTO ranking_blocks (level, champion, block, players) VALUES (new.level, new.champion, new.id >> 10, 1)
    ON CONFLICT DO UPDATE SET players = players + 1;
)sql";
constexpr const char* kPlaceLeft = R"sql(
  UPDATE ranking_groups SET players = players - 1 WHERE level = old.level AND champion = old.champion;
  UPDATE ranking_blocks SET players = players - 1
    WHERE level = old.level AND champion = old.champion AND block = old.id >> 10;
  DELETE FROM ranking_groups WHERE level = old.level AND champion = old.champion AND players = 0;
  DELETE FROM ranking_blocks WHERE level = old.level AND champion = old.champion AND block = old.id >> 10
    AND players = 0;
)sql";
// The ranking's places, counted for each level and champion total, and within each of those for each block of ids,
// so that a page finds its first place from the counts and walks at most one block of the ranking's index.
constexpr const char* kRankingCounts = R"sql(
CREATE TABLE ranking_groups (
  level INTEGER NOT NULL,
  champion INTEGER NOT NULL,
  players INTEGER NOT NULL,
  PRIMARY KEY (level DESC, champion DESC)) WITHOUT ROWID;
CREATE TABLE ranking_blocks (
  level INTEGER NOT NULL,
  champion INTEGER NOT NULL,
  block INTEGER NOT NULL,
  players INTEGER NOT NULL,
  PRIMARY KEY (level, champion, block)) WITHOUT ROWID;
INSERT INTO ranking_groups (level, champion, players) SELECT level, champion, count(*) FROM players GROUP BY 1, 2;
INSERT INTO ranking_blocks (level, champion, block, players)
  SELECT level, champion, id >> 10, count(*) FROM players GROUP BY 1, 2, 3;

CREATE TRIGGER players_ranked AFTER INSERT ON players BEGIN
{taken}END;
CREATE TRIGGER players_unranked AFTER DELETE ON players BEGIN
{left}END;
CREATE TRIGGER players_reranked AFTER UPDATE OF level, champion ON players
  WHEN old.level IS NOT new.level OR old.champion IS NOT new.champion BEGIN
{left}{taken}END;
)sql";

}  // namespace

void CreateSchema(Database& database) {
  const auto version_now = [&] { return database.Number("PRAGMA user_version").value_or(0); };
  // A database of a later server is left as it is.
  if (version_now() >= kLatestVersion) return;
  // Another server that opened the file at the same time may be bringing it up to date, which takes seconds on a
  // large database, and this one waits for it to end.
  database.WaitForLocks(kUpgradeWait);
  struct Restore {
    Database& database;
    ~Restore() { database.WaitForLocks(Database::kLockWait); }
  } restore{database};
  Transaction transaction(database, Transaction::Lock::kAtStart);
  int version = version_now();
  if (version >= kLatestVersion) return;
  if (version == 0) {
    database.RunScript(kTables);
    database.RunScript(kRecordViews);
    version = 1;
  }
  if (version == 1) {
    CountListLengths(database);
    version = 2;
  }
  if (version == 2) {
    CountWholeTables(database);
    version = 3;
  }
  if (version == 3) {
    // The index of 20,000 teams' names is about 20 MB, which is built faster when it stays in memory as it grows.
    database.RunScript("PRAGMA cache_size = -65536");
    CreateTeamNameIndex(database);
    database.RunScript("PRAGMA cache_size = -2000");
    version = 4;
  }
  if (version == 4) {
    database.RunScript(
        fmt::format(kRankingCounts, fmt::arg("taken", kPlaceTaken), fmt::arg("left", kPlaceLeft)).c_str());
  }
  database.RunScript(fmt::format("PRAGMA user_version = {}", kLatestVersion).c_str());
  transaction.Commit();
}

// The counts of the ranking's places and the number of players, made again from the players. Kept by triggers in the
// file, they agree with the players unless the file was changed by other means; a failure to write them leaves them as
// they were.
void RecountRanking(Database& db) {
  LogWarning(
      "Team server: the counts of the player ranking's places do not agree with the players; they are counted again");
  try {
    db.RunScript(
        "SAVEPOINT recount; DELETE FROM ranking_groups; DELETE FROM ranking_blocks;"
        " INSERT INTO ranking_groups (level, champion, players)"
        "  SELECT level, champion, count(*) FROM players GROUP BY 1, 2;"
        " INSERT INTO ranking_blocks (level, champion, block, players)"
        "  SELECT level, champion, id >> 10, count(*) FROM players GROUP BY 1, 2, 3;"
        " UPDATE list_lengths SET length = (SELECT count(*) FROM players) WHERE list = 'players' AND team = 0;"
        " RELEASE recount;");
  } catch (const std::exception& error) {
    LogError("Team server: cannot count the player ranking's places again: {}", error.what());
    try {
      db.RunScript("ROLLBACK TO recount; RELEASE recount;");
    } catch (const std::exception&) {
      // The savepoint was never begun, or went with the transaction.
    }
  }
}

void CheckRankingCounts(Database& database) {
  // A later server's file is left as it is.
  if (database.Number("PRAGMA user_version") != kLatestVersion) return;
  const bool agree = database.Number(
                         "SELECT NOT EXISTS (SELECT level, champion, count(*) FROM players GROUP BY 1, 2"
                         "  EXCEPT SELECT level, champion, players FROM ranking_groups)"
                         " AND NOT EXISTS (SELECT level, champion, players FROM ranking_groups"
                         "  EXCEPT SELECT level, champion, count(*) FROM players GROUP BY 1, 2)"
                         " AND (SELECT count(*) FROM players) IS"
                         "  (SELECT length FROM list_lengths WHERE list = 'players' AND team = 0)") == 1;
  if (!agree) RecountRanking(database);
}

int WholeLength(Database& database, std::string_view table) { return ListLength(database, table, 0); }

int ListLength(Database& database, std::string_view table, int team) {
  return database.Number("SELECT length FROM list_lengths WHERE list = ? AND team = ?", {table, team}).value_or(0);
}

}  // namespace orvane::server
