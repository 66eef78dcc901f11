/*
 * Fills in the facts about the machine from the environment, uname, SDL and the C library, and
 * hands addresses to the desktop to open. Until ReadFromSystem has run, the defaults stand and
 * OpenUrl only records the address, so a test can check what would have been opened.
 */
#include "engine/platform/device.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/core/log.h"
#include "engine/platform/locale.h"
#include "engine/storage/cipher.h"

namespace orvane {
namespace {

constexpr size_t kIdentifierBytes = 16;

std::string_view LocaleName() {
  // In the order in which POSIX ranks them; a variable that is set but empty counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

/// A digest of the machine's own identifier with the game's name, so that the former never leaves the machine.
std::string IdentifierOf(const utsname& system) {
  std::string machine;
  std::getline(std::ifstream("/etc/machine-id"), machine);
  // If the file cannot be read, `machine` stays empty and the host name takes its place. The 16
  // bytes kept of the digest, at two digits each, give 32 characters.
  const std::string secret = "orvane:" + (machine.empty() ? system.nodename : machine);
  constexpr size_t kDigitsPerByte = 2;
  return Sha256Hex(secret).substr(0, kIdentifierBytes * kDigitsPerByte);
}

int UtcOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Includes the daylight saving time in force now: two hours east of Greenwich gives 7200.
  return static_cast<int>(local.tm_gmtoff);
}

/// The desktop would also open files and start programs.
bool IsForBrowserOrMail(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

void Device::ReadFromSystem() {
  utsname system{};
  uname(&system);
  const SystemLocale locale = ParseLocaleName(LocaleName());
  identifier = IdentifierOf(system);
  language = locale.language;
  region = locale.region;
  model = fmt::format("desktop {}", system.machine);
  operating_system = fmt::format("{} {}", system.sysname, system.release);
  memory_megabytes = SDL_GetSystemRAM();
  utc_offset_seconds = UtcOffsetSeconds();
  real_ = true;
}

void Device::OpenUrl(std::string_view url) {
  const std::string& address = opened_urls.emplace_back(url);
  if (!real_) return;
  if (!IsForBrowserOrMail(address)) return LogWarning("Not a web address: {}", address);
  if (SDL_OpenURL(address.c_str()) != 0) LogWarning("{} cannot be opened: {}", address, SDL_GetError());
}

}  // namespace orvane
