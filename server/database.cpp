#include "server/database.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/storage/safe_files.h"
#include "server/team_server.h"

namespace orvane::server {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* text = std::get_if<std::string_view>(&parameter)) {
    // An empty view may have no address, which would be bound as NULL.
    const char* characters = text->empty() ? "" : text->data();
    return sqlite3_bind_text(statement, index, characters, static_cast<int>(text->size()), SQLITE_TRANSIENT);
  }
  return sqlite3_bind_null(statement, index);
}

Json ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    default:
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text, sqlite3_column_bytes(statement, column));
  }
}

Json CurrentRow(sqlite3_stmt* statement) {
  Json row = Json::object();
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    row[sqlite3_column_name(statement, column)] = ColumnValue(statement, column);
  }
  return row;
}

// The database holds digests of credentials. SQLite gives its journal, log and shared-memory files the database's
// mode, so a database made private first keeps them all private; an older one is tightened, with what lies beside it.
// SQLite opens them by name, so each is checked first: none may be a link, a FIFO or anything but a regular file.
void CheckFiles(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    const std::filesystem::path path = file.string() + suffix;
    const OpenedFile opened = OpenRegular(path, *suffix ? O_RDWR : O_RDWR | O_CREAT, true);
    if (opened.found == Found::kRegular || (*suffix && opened.found == Found::kMissing)) continue;
    throw std::runtime_error(fmt::format(
        "{} {}; it is left alone", path.filename().string(),
        opened.found == Found::kOther ? "is " + opened.Problem() : "cannot be opened: " + opened.Problem()));
  }
}

// SQLite, told not to follow a link, refuses one anywhere on the way to the file, while the folders on the way are the
// ones that the user chose, links or not. So the folder is named by its real path, and only the files in it are
// checked.
std::filesystem::path InRealFolder(const std::filesystem::path& file) {
  return std::filesystem::canonical(file.has_parent_path() ? file.parent_path() : ".") / file.filename();
}

}  // namespace

void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& named) {
  const std::filesystem::path file = named.empty() ? named : InRealFolder(named);
  if (!file.empty()) CheckFiles(file);
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &connection,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
  connection_.reset(connection);
  Check(result);
  WaitForLocks(kLockWait);
  // A commit has reached the log before it is acknowledged, so it outlives the process without waiting for the disk.
  RunScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;");
}

void Database::CheckEveryPage() {
  std::string verdict;
  ForEachRow("PRAGMA quick_check(1)", {}, [&](sqlite3_stmt* row) {
    const unsigned char* text = sqlite3_column_text(row, 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
  });
  std::ranges::replace(verdict, '\n', ' ');
  if (verdict != "ok") throw TeamServer::DamagedDatabase(fmt::format("database: {}", verdict));
}

void Database::RunScript(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

int Database::Run(std::string_view sql, Parameters parameters) {
  ForEachRow(sql, parameters, [](sqlite3_stmt*) {});
  return sqlite3_changes(connection_.get());
}

int Database::Insert(std::string_view sql, Parameters parameters) {
  Run(sql, parameters);
  const int64_t id = sqlite3_last_insert_rowid(connection_.get());
  if (id > INT32_MAX) throw std::runtime_error("the ids that fit 32 bits are used up");
  return static_cast<int>(id);
}

std::optional<int> Database::Number(std::string_view sql, Parameters parameters) {
  std::optional<int> number;
  ForEachRow(sql, parameters, [&](sqlite3_stmt* row) {
    if (!number && sqlite3_column_type(row, 0) != SQLITE_NULL) number = sqlite3_column_int(row, 0);
  });
  return number;
}

std::vector<int64_t> Database::Numbers(std::string_view sql, Parameters parameters) {
  std::vector<int64_t> numbers;
  ForEachRow(sql, parameters, [&](sqlite3_stmt* row) { numbers.push_back(sqlite3_column_int64(row, 0)); });
  return numbers;
}

std::optional<Database::Reached> Database::RowReaching(std::string_view sql, Parameters parameters, int64_t place) {
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Prepared(sql), sqlite3_reset);
  int index = 0;
  for (const Parameter& parameter : parameters) Check(Bind(statement.get(), ++index, parameter));
  int result = SQLITE_OK;
  for (int64_t sum = 0; (result = sqlite3_step(statement.get())) == SQLITE_ROW;) {
    const int64_t count = sqlite3_column_int64(statement.get(), 0);
    if (sum + count > place) {
      Reached reached{.before = sum, .count = count};
      for (int column = 1; column < sqlite3_column_count(statement.get()); ++column) {
        reached.columns.push_back(sqlite3_column_int64(statement.get(), column));
      }
      return reached;
    }
    sum += count;
  }
  Check(result);
  return std::nullopt;
}

Json Database::Row(std::string_view sql, Parameters parameters) {
  Json rows = Rows(sql, parameters);
  return rows.empty() ? Json() : std::move(rows.front());
}

Json Database::Rows(std::string_view sql, Parameters parameters) {
  Json rows = Json::array();
  ForEachRow(sql, parameters, [&](sqlite3_stmt* row) { rows.push_back(CurrentRow(row)); });
  return rows;
}

void Database::WaitForLocks(std::chrono::milliseconds longest) {
  sqlite3_busy_timeout(connection_.get(), static_cast<int>(longest.count()));
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(connection_.get()) == 0; }

sqlite3_stmt* Database::Prepared(std::string_view sql) {
  if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  statements_[std::string(sql)].reset(statement);
  return statement;
}

void Database::ForEachRow(std::string_view sql, Parameters parameters,
                          const std::function<void(sqlite3_stmt*)>& visit) {
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Prepared(sql), sqlite3_reset);
  int index = 0;
  for (const Parameter& parameter : parameters) Check(Bind(statement.get(), ++index, parameter));
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) visit(statement.get());
  Check(result);
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const std::string message = fmt::format("database: {}", sqlite3_errmsg(connection_.get()));
  // A header that names a schema format past any that SQLite knows is damage too: the file cannot be read at all.
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT ||
      (result == SQLITE_ERROR && std::string_view(sqlite3_errmsg(connection_.get())) == "unsupported file format")) {
    throw TeamServer::DamagedDatabase(message);
  }
  throw std::runtime_error(message);
}

Transaction::Transaction(Database& database, Lock lock) : database_(database) {
  database_.Run(lock == Lock::kAtStart ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
  try {
    if (database_.InTransaction()) database_.Run("ROLLBACK");
  } catch (const std::exception& error) {
    LogError("Team server: cannot roll back: {}", error.what());
  }
}

void Transaction::Commit() { database_.Run("COMMIT"); }

}  // namespace orvane::server
