#include "engine/storage/safe_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fnmatch.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kPrivateFolder = S_IRWXU;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;
constexpr std::string_view kDraftSuffix = ".tmp";

Stranger KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return Stranger::kLink;
  if (S_ISDIR(mode)) return Stranger::kFolder;
  if (S_ISFIFO(mode)) return Stranger::kFifo;
  if (S_ISSOCK(mode)) return Stranger::kSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Stranger::kDevice;
  return Stranger::kSpecialFile;
}

bool IsPlayers(const struct stat& status) { return status.st_uid == ::geteuid(); }

// The one test of what the game may take for a file of its own: a regular file of the player's with no other name.
std::optional<Stranger> StrangerIn(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return KindOf(status.st_mode);
  if (status.st_nlink > 1) return Stranger::kFileWithOtherNames;
  if (!IsPlayers(status)) return Stranger::kOtherOwnersFile;
  return std::nullopt;
}

// Root may change any file's mode, so a file of someone else's is left as it is.
void Tighten(int file, const struct stat& status, mode_t wanted) {
  if (IsPlayers(status) && (status.st_mode & (kOthersBits | S_ISUID | S_ISGID | S_ISVTX)) != 0) ::fchmod(file, wanted);
}

OpenedFile Refused(Stranger stranger) { return {.found = Found::kOther, .stranger = stranger}; }

OpenedFile Failed(int error) { return {.found = error == ENOENT ? Found::kMissing : Found::kFailed, .error = error}; }

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (file_ >= 0) ::close(file_);
    file_ = other.release();
  }
  return *this;
}

Descriptor::~Descriptor() {
  if (file_ >= 0) ::close(file_);
}

std::string_view Describe(Stranger stranger) {
  switch (stranger) {
    case Stranger::kLink:
      return "a link";
    case Stranger::kFolder:
      return "a folder";
    case Stranger::kFifo:
      return "a FIFO";
    case Stranger::kSocket:
      return "a socket";
    case Stranger::kDevice:
      return "a device";
    case Stranger::kSpecialFile:
      return "not a regular file";
    case Stranger::kFileWithOtherNames:
      return "a file with other names";
    case Stranger::kOtherOwnersFile:
      return "a file of another owner's";
  }
  return "not a regular file";
}

std::string OpenedFile::Problem() const {
  return found == Found::kOther ? std::string(Describe(stranger)) : std::strerror(error);
}

OpenedFile OpenRegularIn(int folder, const std::string& name, int flags, bool tighten) {
  // A look before opening spares a device the open; the check that counts is on the descriptor.
  struct stat status{};
  bool fresh = false;
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    if (const auto stranger = StrangerIn(status)) return Refused(*stranger);
  } else if (errno != ENOENT || (flags & O_CREAT) == 0) {
    return Failed(errno);
  } else {
    // Made here, so that it is known to be new; whatever took the name meanwhile is not opened.
    fresh = true;
    flags |= O_EXCL;
  }
  // O_NONBLOCK keeps a FIFO that took the file's place meanwhile from holding the open up.
  Descriptor file(::openat(folder, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, kPrivateFile));
  if (!file) {
    return errno == ELOOP ? Refused(Stranger::kLink) : errno == ENXIO ? Refused(Stranger::kFifo) : Failed(errno);
  }
  if (::fstat(file.get(), &status) != 0) return Failed(errno);
  if (const auto stranger = StrangerIn(status)) return Refused(*stranger);
  ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
  // The umask may have taken the owner's bits too.
  if (fresh && (status.st_mode & 07777) != kPrivateFile && ::fchmod(file.get(), kPrivateFile) != 0)
    return Failed(errno);
  if (tighten) Tighten(file.get(), status, kPrivateFile);
  return {.found = Found::kRegular, .file = std::move(file)};
}

Descriptor OpenFolder(const fs::path& path) {
  return Descriptor(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

OpenedFile OpenRegular(const fs::path& path, int flags, bool tighten) {
  const Descriptor folder = OpenFolder(path.parent_path());
  if (!folder) return Failed(errno);
  return OpenRegularIn(folder.get(), path.filename().string(), flags, tighten);
}

Descriptor OpenFolderIn(int base, const fs::path& relative, bool make, bool* made) {
  Descriptor folder(::fcntl(base, F_DUPFD_CLOEXEC, 0));
  for (const fs::path& step : relative) {
    if (!folder) break;
    if (step.empty() || step == ".") continue;
    if (make && ::mkdirat(folder.get(), step.c_str(), kPrivateFolder) == 0 && made) *made = true;
    Descriptor next(::openat(folder.get(), step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const int error = errno;
    folder = std::move(next);
    if (!folder) {
      errno = error;
      break;
    }
    struct stat status{};
    if (make && ::fstat(folder.get(), &status) == 0) Tighten(folder.get(), status, kPrivateFolder);
  }
  return folder;
}

std::optional<std::string> ReadRest(int file, std::size_t most) {
  // The size is only a hint, as the file may grow meanwhile: the count read is what counts.
  struct stat status{};
  const bool sized = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
  if (sized && static_cast<std::uintmax_t>(status.st_size) > most) {
    errno = EFBIG;
    return std::nullopt;
  }
  std::string bytes;
  if (sized) bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[64 * 1024];
  for (;;) {
    // One byte more than allowed tells a file that is too large from one that is just large enough.
    const std::size_t left = most - bytes.size();
    const std::size_t wanted = left < sizeof buffer ? left + 1 : sizeof buffer;
    const ssize_t count = ::read(file, buffer, wanted);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) return bytes;
    if (static_cast<std::size_t>(count) > most - bytes.size()) {
      errno = EFBIG;
      return std::nullopt;
    }
    bytes.append(buffer, count);
  }
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

std::optional<std::string> ReadRegularFile(const fs::path& path, std::size_t most) {
  const OpenedFile opened = OpenRegular(path, O_RDONLY, false);
  if (opened.found != Found::kRegular) return std::nullopt;
  return ReadRest(opened.file.get(), most);
}

std::string DraftName(std::string_view name) { return std::string(name) + std::string(kDraftSuffix); }

Descriptor WriteFreshFile(int folder, const std::string& name, std::string_view bytes) {
  if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) return {};
  Descriptor file(
      ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, kPrivateFile));
  if (!file) return {};
  // The umask may have taken the owner's bits too.
  if (::fchmod(file.get(), kPrivateFile) != 0 || !WriteAll(file.get(), bytes)) return {};
  return file;
}

std::optional<Stranger> StrangerAt(int folder, const std::string& name) {
  struct stat status{};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return StrangerIn(status);
}

bool ReplaceOwnFile(int folder, const std::string& from, const std::string& to) {
  if (StrangerAt(folder, to)) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

bool RenameWithoutReplacing(int folder, const std::string& from, const std::string& to) {
  if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // A file system that knows no such rename: a look first, which leaves a short race.
  struct stat status{};
  if (::fstatat(folder, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

namespace {

// The name that `name` was moved to, or nothing, with errno set.
std::optional<std::string> MoveAside(int folder, const std::string& name) {
  const std::string own = name + ".damaged";
  for (int number = 0; number < kAsideNames; ++number) {
    std::string aside = number == 0 ? own : fmt::format("{}.{}", own, number);
    if (RenameWithoutReplacing(folder, name, aside)) return aside;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string SetAside(int folder, const std::string& name) {
  const std::optional<std::string> aside = MoveAside(folder, name);
  if (!aside) return fmt::format("moving it aside failed: {}", std::strerror(errno));
  const std::string kept = "it is kept as " + *aside;
  const auto mode_kept = [&](int error) {
    return fmt::format("{}, but its mode cannot be made the player's alone: {}", kept, std::strerror(error));
  };
  struct stat status{};
  if (::fstatat(folder, aside->c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      (status.st_mode & 07777) == kPrivateFile) {
    return kept;
  }
  // Anything else that was moved aside (a link, a second name of a file, a FIFO, a folder) is left as it is.
  const std::optional<Stranger> stranger = StrangerIn(status);
  if (stranger == Stranger::kOtherOwnersFile) return mode_kept(EPERM);
  if (stranger) return kept;
  const OpenedFile moved = OpenRegularIn(folder, *aside, O_RDONLY, false);
  if (moved.found != Found::kRegular) return moved.found == Found::kOther ? kept : mode_kept(moved.error);
  return ::fchmod(moved.file.get(), kPrivateFile) == 0 ? kept : mode_kept(errno);
}

int RemoveStaleDrafts(int base, std::span<const std::string_view> names) {
  // The names' last parts, by the folder they are in, so that each folder is listed once.
  std::map<fs::path, std::vector<std::string>> wanted;
  for (const std::string_view name : names) {
    const fs::path path = fs::path(name).relative_path().lexically_normal();
    wanted[path.parent_path()].push_back(path.filename().string());
  }

  int removed = 0;
  for (const auto& [relative, leaves] : wanted) {
    const Descriptor folder = OpenFolderIn(base, relative, false);
    if (!folder) continue;
    const int listed = ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0);
    DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!entries) {
      if (listed >= 0) ::close(listed);
      continue;
    }
    std::vector<std::string> drafts;
    while (const dirent* entry = ::readdir(entries)) {
      const std::string_view name = entry->d_name;
      if (name.size() <= kDraftSuffix.size() || !name.ends_with(kDraftSuffix)) continue;
      const std::string drafted(name.substr(0, name.size() - kDraftSuffix.size()));
      const auto matches = [&](const std::string& leaf) {
        return ::fnmatch(leaf.c_str(), drafted.c_str(), FNM_PERIOD) == 0;
      };
      if (std::ranges::none_of(leaves, matches)) continue;
      struct stat status{};
      if (::fstatat(folder.get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (!StrangerIn(status) && (status.st_mode & kOthersBits) == 0) {
        drafts.emplace_back(name);
      }
    }
    ::closedir(entries);
    for (const std::string& draft : drafts) removed += ::unlinkat(folder.get(), draft.c_str(), 0) == 0;
  }
  return removed;
}

}  // namespace orvane
