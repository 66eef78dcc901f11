#pragma once

#include <span>
#include <string_view>

namespace orvane {

/// Every file that the game writes in its data folder through drafts, as a path within the folder whose last part may
/// hold wildcards. The start removes the drafts of these alone that a killed game left: the folder may be one of the
/// user's, given with --data, where any other file that ends in .tmp is the user's own. Writing a file that is not
/// listed here is a fault.
std::span<const std::string_view> GameFiles();

}  // namespace orvane
