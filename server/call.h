#pragma once

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/database.h"
#include "server/request.h"
#include "server/team_names.h"

namespace orvane::server {

// Ends a request with code 500 and its text as the message. Whatever the request wrote is rolled back.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* reason) {
  if (!condition) throw Refusal(reason);
}

// The longest texts that are stored, in bytes.
inline constexpr size_t kMaxName = 256;
inline constexpr size_t kMaxProse = 4096;
// The game's last ordinary level. Champion rounds follow it, and post a champion total, not a level.
inline constexpr int kLastLevel = 3000;

// The slice of a list that a request asks for.
struct Page {
  int number = 1;
  int size = 0;

  int64_t offset() const { return int64_t{number - 1} * size; }
  // The paged form of a reply, given this page's records and the length of the whole list.
  Json Of(Json records, int total) const;

  // How the page's entries are reached in a list of `total` entries that holds the page: from the nearer end, so that
  // a deep page of a long list does not step over every entry before it.
  struct Walk {
    int64_t limit = 0;
    int64_t offset = 0;
    bool backwards = false;  // The list is walked from its end, in the opposite order.
  };
  Walk WalkIn(int total) const;
};

// Checked access to a request's path, query and body. Every number of the protocol is a whole one from 0 to 2^31 - 1;
// any other value, a wrong type or an overlong text is refused.
class Input {
 public:
  Input(const Request& request, std::string_view path_id);

  int PathId() const;
  int QueryNumber(const std::string& key) const;
  std::string QueryText(const std::string& key) const;
  // "pageNo" 0 and 1 both mean the first page, and "limit" is capped.
  Page RequestedPage(int max_size) const;

  // Members of the body.
  int Number(const char* key) const;
  int NumberOrZero(const char* key) const;
  std::string Text(const char* key, size_t max_bytes) const;
  std::string TextOrEmpty(const char* key, size_t max_bytes) const;
  // A number sent as decimal text; nothing when the text is empty.
  std::optional<int> DecimalText(const char* key) const;

 private:
  const Json* Member(const char* key) const;

  const Request& request_;
  std::string_view path_id_;
  Json body_;
};

struct Caller {
  int id = 0;
  int team = 0;  // 0 while in no team.
};

// All that an endpoint works with.
struct Call {
  Database& db;
  std::minstd_rand& random;
  KeywordMatches& keyword_matches;
  std::string now;
  Input input;
  Caller caller;

  void RequireMemberOf(int team) const { Require(team != 0 && team == caller.team, "not a member of this team"); }
};

}  // namespace orvane::server
