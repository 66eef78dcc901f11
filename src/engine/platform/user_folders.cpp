/*
 * Finds the folder for a user's data from the environment, with the account database and then the
 * current directory to fall back on.
 */
#include "engine/platform/user_folders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace orvane {
namespace {

std::filesystem::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

std::filesystem::path HomeFolder() {
  if (const auto home = PathIn("HOME"); home.is_absolute()) return home;
  const passwd* account = getpwuid(getuid());
  return account ? account->pw_dir : ".";
}

}  // namespace

std::filesystem::path UserDataHome() {
  const auto chosen = PathIn("XDG_DATA_HOME");
  // An unset, empty or relative value is passed over, as an empty path is not absolute either.
  return chosen.is_absolute() ? chosen : HomeFolder() / ".local" / "share";
}

}  // namespace orvane
