#pragma once

#include <string_view>
#include <vector>

namespace orvane {

/// The whole numbers of a text such as "3:12". Empty when any of its fields is something else.
std::vector<int> ParseColonNumbers(std::string_view text);

}  // namespace orvane
