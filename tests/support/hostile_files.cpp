#include "tests/support/hostile_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/safe_files.h"

namespace orvane {

namespace fs = std::filesystem;

Decoy::Decoy() {
  std::string pattern = fs::temp_directory_path() / "orvane-decoy-XXXXXX";
  folder_ = mkdtemp(pattern.data());
  std::ofstream(file(), std::ios::binary) << kBytes;
  fs::permissions(file(), fs::perms(0644));
}

Decoy::~Decoy() { fs::remove_all(folder_); }

std::string Decoy::Changes() const {
  std::ostringstream changes;
  struct stat status{};
  if (::lstat(file().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return "the file is gone";
  if ((status.st_mode & 07777) != 0644) changes << "its mode is " << std::oct << (status.st_mode & 07777) << "; ";
  std::ifstream read(file(), std::ios::binary);
  if (const std::string bytes{std::istreambuf_iterator<char>(read), {}}; bytes != kBytes) {
    changes << "it holds \"" << bytes.substr(0, 40) << "\"; ";
  }
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.path() != file()) changes << entry.path().filename().string() << " appeared; ";
  }
  return changes.str();
}

HangGuard::HangGuard(unsigned seconds) { ::alarm(seconds); }

HangGuard::~HangGuard() { ::alarm(0); }

bool RunningAsRoot() { return ::geteuid() == 0; }

void BlockWritesOf(const fs::path& folder, std::string_view name) {
  const std::string draft = DraftName(name);
  fs::create_directories(folder / draft / "inside");
  for (int number = 0; number < kAsideNames; ++number) {
    const std::string aside = number == 0 ? draft + ".damaged" : fmt::format("{}.damaged.{}", draft, number);
    fs::create_directories(folder / aside / "inside");
  }
}

}  // namespace orvane
