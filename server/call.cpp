/*
 * Turns a request's path id, query texts and JSON body into checked values, and does the page
 * arithmetic for lists. The constructor parses the body once, and the body getters look members up
 * through Member. Numbers that arrive as text go through ParseNumber. A value that fails its check
 * throws a Refusal.
 */
#include "server/call.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace orvane::server {
namespace {

[[noreturn]] void RefuseValueOf(std::string_view key) { throw Refusal("invalid " + std::string(key)); }

// The whole text must be the number: "12a" stops before the end, while an empty text, a leading
// space or a value past the int range fails in from_chars.
int ParseNumber(std::string_view text, std::string_view key) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || number < 0) RefuseValueOf(key);
  return number;
}

}  // namespace

// Rounds the page count up: 61 records at size 30 give (61 + 29) / 30 = 3 pages, and none give 0.
// The size must not be 0.
Json Page::Of(Json records, int total) const {
  Json paged{{"totalCount", total}, {"pageSize", size}, {"totalPage", (total + size - 1) / size}, {"currPage", number}};
  paged["list"] = std::move(records);
  return paged;
}

// With 100 entries at size 30, page 4 has 90 before it, 10 on it and 0 after it, so it is read
// backwards from offset 0 and the caller must turn it round. A page past the end gets limit 0.
Page::Walk Page::WalkIn(int total) const {
  const int64_t before = offset();
  const int64_t limit = std::clamp<int64_t>(total - before, 0, size);
  const int64_t after = std::max<int64_t>(total - before - limit, 0);
  return after < before ? Walk{.limit = limit, .offset = after, .backwards = true}
                        : Walk{.limit = limit, .offset = before, .backwards = false};
}

// Keeps a reference to the request and a view of the path id, so both must outlive this object. An
// empty body passes here and is refused once a member is read.
Input::Input(const Request& request, std::string_view path_id) : request_(request), path_id_(path_id) {
  if (request.body.empty()) return;
  body_ = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
  Require(body_.is_object(), "the body is not a JSON object");
}

int Input::PathId() const { return ParseNumber(path_id_, "id"); }

int Input::QueryNumber(const std::string& key) const { return ParseNumber(QueryText(key), key); }

// A missing key looks like an empty value, which QueryNumber then refuses.
std::string Input::QueryText(const std::string& key) const {
  const auto entry = request_.query.find(key);
  return entry == request_.query.end() ? std::string() : entry->second;
}

Page Input::RequestedPage(int max_size) const {
  Page page{.size = max_size};
  if (request_.query.contains("pageNo")) page.number = std::max(QueryNumber("pageNo"), 1);
  if (request_.query.contains("limit")) page.size = std::clamp(QueryNumber("limit"), 1, max_size);
  return page;
}

int Input::Number(const char* key) const {
  const Json* member = Member(key);
  // Compared at 64 bits before narrowing, since 4294967297 would otherwise become 1. Negative and
  // fractional numbers are not stored as unsigned, so they fail too.
  if (!member || !member->is_number_unsigned() || member->get<uint64_t>() > INT32_MAX) RefuseValueOf(key);
  return member->get<int>();
}

int Input::NumberOrZero(const char* key) const { return Member(key) ? Number(key) : 0; }

std::string Input::Text(const char* key, size_t max_bytes) const {
  std::string text = TextOrEmpty(key, max_bytes);
  if (text.empty()) RefuseValueOf(key);
  return text;
}

std::string Input::TextOrEmpty(const char* key, size_t max_bytes) const {
  const Json* member = Member(key);
  if (!member) return {};
  if (!member->is_string() || member->get_ref<const std::string&>().size() > max_bytes) RefuseValueOf(key);
  return member->get<std::string>();
}

std::optional<int> Input::DecimalText(const char* key) const {
  const std::string text = TextOrEmpty(key, kMaxName);
  return text.empty() ? std::nullopt : std::optional(ParseNumber(text, key));
}

// A null member counts as absent. The pointer leads into body_ and must not outlive it.
const Json* Input::Member(const char* key) const {
  Require(body_.is_object(), "the body is missing");
  const auto member = body_.find(key);
  return member == body_.end() || member->is_null() ? nullptr : &*member;
}

}  // namespace orvane::server
