/*
 * Sets up awkward conditions for tests of file handling: a file to watch for changes, blocked
 * draft names, and limits on the running process. The guards for user, capabilities and
 * descriptors change state that outlives the object, so the constructor notes what the destructor
 * needs to put it back, and nested guards have to end in reverse order. The two that give up
 * root's powers do nothing for an ordinary user. A failure to drop a right throws, while a failure
 * to regain it aborts.
 */
#include "tests/support/hostile_files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/storage/safe_files.h"

namespace orvane {

namespace fs = std::filesystem;

Decoy::Decoy() {
  std::ofstream(file(), std::ios::binary) << kBytes;
  // The mode is set outright because the umask may have taken bits from the new file, and
  // Changes() compares with exactly 0644.
  fs::permissions(file(), fs::perms(0644));
}

std::string Decoy::Changes() const {
  std::ostringstream changes;
  struct stat status{};
  // lstat does not follow links, so a symbolic link put in the file's place counts as the file
  // being gone, even if it leads to the same bytes.
  if (::lstat(file().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return "the file is gone";
  if ((status.st_mode & 07777) != 0644) changes << "its mode is " << std::oct << (status.st_mode & 07777) << "; ";
  std::ifstream read(file(), std::ios::binary);
  if (const std::string bytes{std::istreambuf_iterator<char>(read), {}}; bytes != kBytes) {
    changes << "it holds \"" << bytes.substr(0, 40) << "\"; ";
  }
  for (const auto& entry : fs::directory_iterator(folder())) {
    if (entry.path() != file()) changes << entry.path().filename().string() << " appeared; ";
  }
  return changes.str();
}

// A process has a single alarm, so a second guard inside the first replaces its countdown, and the
// inner destructor cancels it for both. Unhandled, SIGALRM ends the process.
HangGuard::HangGuard(unsigned seconds) { ::alarm(seconds); }

HangGuard::~HangGuard() { ::alarm(0); }

bool RunningAsRoot() { return ::geteuid() == 0; }

WithoutRoot::WithoutRoot() {
  if (!RunningAsRoot()) return;
  // The group first, while it may still be changed; no group of root's stays.
  if (::setgroups(0, nullptr) != 0 || ::setegid(kOtherUser) != 0 || ::seteuid(kOtherUser) != 0) {
    throw std::runtime_error(fmt::format("cannot run as user {}: {}", kOtherUser, std::strerror(errno)));
  }
  dropped_ = true;
}

WithoutRoot::~WithoutRoot() {
  if (!dropped_) return;
  const gid_t root_group = 0;
  // The user comes back first, since only root may then restore the groups. seteuid(0) is allowed
  // because the constructor changed just the effective id and left the saved one at root. A
  // destructor cannot throw, and going on as the wrong user would spoil later tests, hence the
  // abort.
  if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(1, &root_group) != 0) std::abort();
}

void WithoutRoot::GiveToPlayer(const fs::path& path) {
  // lchown gives away a link itself and not the file it leads to.
  if (RunningAsRoot() && ::lchown(path.c_str(), kOtherUser, kOtherUser) != 0) {
    throw std::runtime_error(
        fmt::format("cannot give {} to user {}: {}", path.string(), kOtherUser, std::strerror(errno)));
  }
}

namespace {

// Root's rights to read, write and search a file or folder whatever its mode.
constexpr unsigned kModeOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

struct Capabilities {
  // Version 3 holds each capability set as two 32-bit words, hence the array; process id 0 means
  // the calling thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
};

Capabilities CurrentCapabilities() {
  Capabilities capabilities;
  if (::syscall(SYS_capget, &capabilities.header, capabilities.data.data()) != 0) {
    throw std::runtime_error(fmt::format("cannot read the thread's capabilities: {}", std::strerror(errno)));
  }
  return capabilities;
}

bool SetEffective(Capabilities capabilities, unsigned effective) {
  // Both overrides, bits 1 and 2, lie in the first word, making a mask of 6. The permitted set
  // stays as it was, which is what lets ~ModesBindRoot raise them again.
  capabilities.data[0].effective = effective;
  return ::syscall(SYS_capset, &capabilities.header, capabilities.data.data()) == 0;
}

}  // namespace

ModesBindRoot::ModesBindRoot() {
  if (!RunningAsRoot()) return;
  const Capabilities capabilities = CurrentCapabilities();
  effective_ = capabilities.data[0].effective;
  if (!SetEffective(capabilities, effective_ & ~kModeOverrides)) {
    throw std::runtime_error(fmt::format("cannot give up root's rights over modes: {}", std::strerror(errno)));
  }
  dropped_ = true;
}

ModesBindRoot::~ModesBindRoot() {
  if (dropped_ && !SetEffective(CurrentCapabilities(), effective_)) std::abort();
}

DescriptorsLeft::DescriptorsLeft(int free) {
  struct rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  limit_ = limit.rlim_cur;
  // Every number below the limit is taken but `free`: a limit of a few thousand keeps that quick.
  limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 4096);
  ::setrlimit(RLIMIT_NOFILE, &limit);
  // Opens until the process is refused, then hands back the last `free` numbers. With `free` at 2,
  // the two newest are closed and exactly two opens can succeed.
  for (int file; (file = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken_.push_back(file);
  for (int left = 0; left < free && !taken_.empty(); ++left) {
    ::close(taken_.back());
    taken_.pop_back();
  }
}

DescriptorsLeft::~DescriptorsLeft() {
  for (const int file : taken_) ::close(file);
  struct rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  // The limit is read again so that the hard limit goes back unchanged and only the soft one is
  // replaced.
  limit.rlim_cur = limit_;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

void BlockWritesOf(const fs::path& folder, std::string_view name) {
  const std::string draft = DraftName(name);
  fs::create_directories(folder / draft / "inside");
  for (int number = 0; number < kAsideNames; ++number) {
    // With three aside names these are ".damaged", ".damaged.1" and ".damaged.2" after the draft's
    // name: the first carries no number.
    const std::string aside = number == 0 ? draft + ".damaged" : fmt::format("{}.damaged.{}", draft, number);
    fs::create_directories(folder / aside / "inside");
  }
}

}  // namespace orvane
