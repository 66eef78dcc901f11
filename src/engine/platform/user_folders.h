#pragma once

#include <filesystem>

namespace orvane {

/// Where the desktop wants programs to keep this user's data: $XDG_DATA_HOME, or its usual place in the home folder.
std::filesystem::path UserDataHome();

}  // namespace orvane
