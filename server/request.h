#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvane::server {

// A request as it arrived, with its path and query already percent-decoded.
struct Request {
  std::string_view method;
  std::string_view path;
  const std::multimap<std::string, std::string>& query;
  std::string token;
  std::string_view body;
};

}  // namespace orvane::server
