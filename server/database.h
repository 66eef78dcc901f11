#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct sqlite3;
struct sqlite3_stmt;

namespace orvane::server {

using Json = nlohmann::json;

// A SQLite connection. Values only ever enter a statement as bound parameters, and rows come back as JSON objects
// keyed by column name, so that a query spells out its own wire record. Errors throw std::runtime_error.
class Database {
 public:
  using Parameter = std::variant<std::nullptr_t, int64_t, std::string_view>;
  using Parameters = std::initializer_list<Parameter>;

  // An empty path opens a database in memory. The folders on the way to `file` may be links, but not the file.
  explicit Database(const std::filesystem::path& file);

  // Reads every page and throws TeamServer::DamagedDatabase unless all of them are whole.
  void CheckEveryPage();
  // Runs several statements that take no parameters.
  void RunScript(const char* sql);
  // Runs a statement and returns the number of rows that it changed.
  int Run(std::string_view sql, Parameters parameters = {});
  // Runs an INSERT and returns the new row's id.
  int Insert(std::string_view sql, Parameters parameters);

  // The first column of the first row, if there is one and it is not NULL.
  std::optional<int> Number(std::string_view sql, Parameters parameters = {});
  // The first row, or null.
  Json Row(std::string_view sql, Parameters parameters = {});
  // An array of all rows.
  Json Rows(std::string_view sql, Parameters parameters = {});
  // The first column of every row, NULL as 0.
  std::vector<int64_t> Numbers(std::string_view sql, Parameters parameters = {});
  // The row whose first column, a count, brings the sum of the counts so far past `place`: its counts before it, its
  // own, and its other columns as numbers. Nothing when the sum of all stays at `place` or below. The rows after it
  // are not read.
  struct Reached {
    int64_t before = 0;
    int64_t count = 0;
    std::vector<int64_t> columns;
  };
  std::optional<Reached> RowReaching(std::string_view sql, Parameters parameters, int64_t place);

  bool InTransaction() const;
  // How long a statement waits for another connection's lock before it fails; kLockWait unless set.
  static constexpr std::chrono::milliseconds kLockWait{2000};
  void WaitForLocks(std::chrono::milliseconds longest);

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepared(std::string_view sql);
  void ForEachRow(std::string_view sql, Parameters parameters, const std::function<void(sqlite3_stmt*)>& visit);
  void Check(int result) const;

  std::unique_ptr<sqlite3, Release> connection_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>, std::less<>> statements_;
};

// Undoes everything written during its lifetime unless it is committed.
class Transaction {
 public:
  // Whether the transaction takes the database's write lock at its start, so that what it reads is still so when it
  // writes, also where another process writes to the same file; else it takes it at its first write.
  enum class Lock { kAtFirstWrite, kAtStart };

  explicit Transaction(Database& database, Lock lock = Lock::kAtFirstWrite);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& database_;
};

}  // namespace orvane::server
