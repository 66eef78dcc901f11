#include "engine/storage/storage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/scene/app.h"
#include "engine/storage/safe_files.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Where a name lies: the folder it is in, opened without following a link, and its last part.
struct Place {
  Descriptor folder;
  std::string leaf;
};

Place PlaceOf(int base, const fs::path& relative, bool make) {
  return {OpenFolderIn(base, relative.parent_path(), make), relative.filename().string()};
}

// Whatever stands in the place of a file or of its draft that the game cannot have made there is moved aside, with a
// warning. While it stays, the file is not written, as the rename would replace it.
bool MakeRoom(int folder, const std::string& name, bool quiet) {
  const std::optional<Stranger> stranger = StrangerAt(folder, name);
  if (!stranger) return true;
  const std::string moved = SetAside(folder, name);
  if (!quiet) LogWarning("{} is {}; {}", name, Describe(*stranger), moved);
  if (!StrangerAt(folder, name)) return true;
  errno = EEXIST;
  return false;
}

Descriptor WriteDraft(int folder, const std::string& leaf, const std::string& bytes, bool quiet) {
  const std::string draft = DraftName(leaf);
  if (!MakeRoom(folder, leaf, quiet) || !MakeRoom(folder, draft, quiet)) return {};
  return WriteFreshFile(folder, draft, bytes);
}

// Whether a folder that cannot be opened is missing from the way, or only cannot be reached right now.
bool FolderIsMissing(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP; }

// Makes the folders that are missing, readable by the player alone, and says whether `folder` itself was made. A
// folder that was there keeps its mode: it may be anyone's, such as the system's shared temporary folder.
bool MakeFolders(const fs::path& folder) {
  struct stat status{};
  if (folder.empty() || ::lstat(folder.c_str(), &status) == 0) return false;
  MakeFolders(folder.parent_path());
  return ::mkdir(folder.c_str(), S_IRWXU) == 0;
}

// Says in `problem` when the file is larger than the game ever writes.
std::optional<std::string> ReadBounded(int file, std::string& problem) {
  std::optional<std::string> bytes = ReadRest(file, kMaxStoredBytes);
  if (!bytes && errno == EFBIG) {
    problem = fmt::format("is larger than {} bytes, the most that the game reads of a file", kMaxStoredBytes);
  }
  return bytes;
}

// Ties a Storage to the steps, the focus and the end of the running app.
struct AppStorage : Singleton<AppStorage> {
  AppStorage() {
    App& app = App::Current();
    app.at(Phase::kStepEnd).Add(this, [this] { storage.EndStep(); });
    app.at(Phase::kQuit).Add(this, [this] { storage.Flush(); });
    app.on_focus().Add(this, [this](bool focused) {
      if (focused) return;
      storage.Flush();
      After(0, [this] { storage.Flush(); });  // For what the listeners after this one still save.
    });
  }

  Storage storage{App::Current().options().data_folder};
};

}  // namespace

Storage& Storage::Instance() { return AppStorage::Instance().storage; }

// The lock is on the folder itself, so the system releases it however the process ends and no file is left behind.
Storage::Storage(fs::path data_folder) : folder_(std::move(data_folder)) {
  const bool made = MakeFolders(folder());
  folder_lock_ = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_lock_ < 0) {
    throw DataFolderError(fmt::format("Cannot open the data folder {}: {}", folder().string(), std::strerror(errno)));
  }
  int locked = 0;
  do {
    locked = ::flock(folder_lock_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0 && errno == EWOULDBLOCK) {
    ::close(folder_lock_);
    throw DataFolderError(fmt::format("Another game is already running on the data folder {}", folder().string()));
  }
  // A network file system may take no locks (ENOLCK): the game runs, but a second one on the folder is not kept out.
  if (locked != 0) {
    LogWarning("The data folder {} cannot be locked ({}); a second game on it would not be refused", folder().string(),
               std::strerror(errno));
  }
  // The saves hold the login identity, which is all the proof of who the player is.
  struct stat status{};
  if (made) {
    ::fchmod(folder_lock_, S_IRWXU);
  } else if (::fstat(folder_lock_, &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    LogWarning(
        "Others can reach the data folder {} (mode {:o}); it keeps its mode, and the files written there are "
        "the player's alone",
        folder().string(), status.st_mode & 07777);
  }
}

Storage::~Storage() { ::close(folder_lock_); }

bool Storage::Exists(std::string_view name) const {
  const auto relative = RelativeOf(name);
  if (!relative) return false;
  if (pending_.contains(*relative)) return true;
  const Place place = PlaceOf(folder_lock_, *relative, false);
  struct stat status{};
  return place.folder && ::fstatat(place.folder.get(), place.leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<std::string> Storage::Read(std::string_view name) const {
  const auto relative = RelativeOf(name);
  if (!relative) return std::nullopt;
  if (const auto pending = pending_.find(*relative); pending != pending_.end()) return pending->second.encode();
  const OpenedFile opened = OpenStored(*relative, false);
  if (opened.found == Found::kOther) LogWarning("{} is {}; it is not read", name, opened.Problem());
  if (opened.found == Found::kFailed) LogWarning("{} cannot be read now ({}); it is not read", name, opened.Problem());
  if (opened.found != Found::kRegular) return std::nullopt;
  std::string problem;
  std::optional<std::string> bytes = ReadBounded(opened.file.get(), problem);
  if (!bytes && problem.empty()) problem = fmt::format("cannot be read now ({})", std::strerror(errno));
  if (!problem.empty()) LogWarning("{} {}; it is not read", name, problem);
  return bytes;
}

// Only what was read whole and refused, or what is not the player's file, is moved aside: a save that cannot be read
// right now is the player's progress still.
bool Storage::Load(std::string_view name, const std::function<bool(std::string_view bytes)>& decode) {
  const auto relative = RelativeOf(name);
  if (!relative) return false;
  if (const auto pending = pending_.find(*relative); pending != pending_.end()) return decode(pending->second.encode());

  // A save of an earlier version's may be open to others.
  const OpenedFile opened = OpenStored(*relative, true);
  if (opened.found == Found::kMissing) return false;
  if (opened.found == Found::kFailed) return Hold(*relative, opened.error);
  std::string problem = "is " + opened.Problem();
  if (opened.found == Found::kRegular) {
    // A file larger than the game ever writes is refused unread, like bytes that cannot be decoded.
    std::string too_large;
    const auto bytes = ReadBounded(opened.file.get(), too_large);
    const int error = errno;
    if (!bytes && too_large.empty()) return Hold(*relative, error);
    if (bytes && decode(*bytes)) return true;
    problem = too_large.empty() ? "cannot be read" : too_large;
  }

  const Place place = PlaceOf(folder_lock_, *relative, false);
  if (!place.folder) return Hold(*relative, errno);
  LogWarning("{} {} and counts as missing; {}", place.leaf, problem, SetAside(place.folder.get(), place.leaf));
  // The player's own file that stayed, as no name was free for it, is not written over either.
  struct stat status{};
  if (opened.found == Found::kRegular &&
      ::fstatat(place.folder.get(), place.leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    held_.insert_or_assign(*relative, "it cannot be read, nor moved aside");
    TellCannotWrite();
  }
  return false;
}

bool Storage::Hold(const fs::path& relative, int error) {
  held_.insert_or_assign(relative, fmt::format("it cannot be read now ({})", std::strerror(error)));
  LogWarning(
      "{} cannot be read now ({}); it stays as it is, counts as missing and is not written until the game "
      "starts again",
      relative.string(), std::strerror(error));
  TellCannotWrite();
  return false;
}

void Storage::Write(std::string_view name, Encoder encode, std::string_view success_line) {
  if (const auto relative = RelativeOf(name)) pending_[*relative] = {std::move(encode), std::string(success_line)};
  write_due_ = true;
}

void Storage::WriteWithNext(std::string_view name, Encoder encode) {
  if (const auto relative = RelativeOf(name)) pending_[*relative].encode = std::move(encode);
}

bool Storage::WriteNow(std::string_view name, std::string_view bytes) {
  const auto relative = RelativeOf(name);
  if (!relative) return false;
  pending_.erase(*relative);
  return Replace({{*relative, {.encode = [bytes] { return std::string(bytes); }}}});
}

void Storage::Remove(std::string_view name) {
  const auto relative = RelativeOf(name);
  if (!relative) return;
  pending_.erase(*relative);
  if (held_.contains(*relative)) return;
  // A link goes, and what it leads to stays.
  if (const Place place = PlaceOf(folder_lock_, *relative, false); place.folder) {
    ::unlinkat(place.folder.get(), place.leaf.c_str(), 0);
  }
}

void Storage::OnCannotWrite(std::function<void()> notice) {
  on_cannot_write_ = std::move(notice);
  if (cannot_write_ && on_cannot_write_) std::exchange(on_cannot_write_, {})();
}

void Storage::SetOwnFiles(std::span<const std::string_view> names) {
  own_files_.clear();
  for (const std::string_view name : names) own_files_.push_back(fs::path(name).relative_path().lexically_normal());
  if (const int removed = RemoveStaleDrafts(folder_lock_, names); removed > 0) {
    LogInfo("Removed {} draft{} that a killed game left", removed, removed == 1 ? "" : "s");
  }
}

bool Storage::IsOwn(const fs::path& relative) const {
  return std::ranges::any_of(own_files_, [&](const std::string& name) {
    return ::fnmatch(name.c_str(), relative.c_str(), FNM_PATHNAME | FNM_PERIOD) == 0;
  });
}

void Storage::ReportFailedWrite(const fs::path& relative, int folder) {
  if (failing_.insert(relative).second) {
    if (const auto held = held_.find(relative); held != held_.end()) {
      LogError("Cannot write {}: {}, so it stays as it is until the game starts again", (folder_ / relative).string(),
               held->second);
    } else {
      LogError("Cannot write {}: {}", (folder_ / relative).string(), std::strerror(errno));
    }
  }
  // A draft that this write left behind; anything else in its place stays.
  const std::string draft = DraftName(relative.filename().string());
  if (folder >= 0 && !StrangerAt(folder, draft)) ::unlinkat(folder, draft.c_str(), 0);
}

void Storage::Flush() {
  write_due_ = false;
  if (!pending_.empty()) Replace(std::exchange(pending_, {}));
}

std::optional<fs::path> Storage::RelativeOf(std::string_view name) const {
  const fs::path relative = fs::path(name).relative_path().lexically_normal();
  if (!relative.has_filename() || relative == "." || *relative.begin() == "..") {
    LogError("'{}' does not name a file in the data folder", name);
    return std::nullopt;
  }
  return relative;
}

OpenedFile Storage::OpenStored(const fs::path& relative, bool tighten) const {
  const Place place = PlaceOf(folder_lock_, relative, false);
  if (!place.folder) return {.found = FolderIsMissing(errno) ? Found::kMissing : Found::kFailed, .error = errno};
  return OpenRegularIn(place.folder.get(), place.leaf, O_RDONLY, tighten);
}

// All the drafts reach the disk before the first is renamed, so files that belong together change almost at once.
bool Storage::Replace(const Batch& batch) {
  std::vector<std::pair<fs::path, Place>> drafted;
  std::vector<Descriptor> drafts;
  for (const auto& [relative, write] : batch) {
    if (!own_files_.empty() && !IsOwn(relative)) {
      ReportFault(fmt::format("{} is written but is not among the game's own files, so a draft of it would stay",
                              relative.string()));
    }
    if (held_.contains(relative)) {
      ReportFailedWrite(relative, -1);
      continue;
    }
    Place place = PlaceOf(folder_lock_, relative, true);
    const bool quiet = failing_.contains(relative);
    if (Descriptor draft =
            place.folder ? WriteDraft(place.folder.get(), place.leaf, write.encode(), quiet) : Descriptor()) {
      drafted.emplace_back(relative, std::move(place));
      drafts.push_back(std::move(draft));
    } else {
      ReportFailedWrite(relative, place.folder.get());
    }
  }
  // The drafts are synced once all are written, so that the first sync takes most of them to the disk in one round.
  for (size_t i = 0; sync_ && i < drafts.size();) {
    if (::fsync(drafts[i].get()) == 0) {
      ++i;
      continue;
    }
    ReportFailedWrite(drafted[i].first, drafted[i].second.folder.get());
    drafted.erase(drafted.begin() + static_cast<ptrdiff_t>(i));
    drafts.erase(drafts.begin() + static_cast<ptrdiff_t>(i));
  }
  drafts.clear();

  // The renames follow each other, and then each folder that holds them is synced once: a sync takes a round to the
  // disk, and most of a batch lies in one folder.
  int replaced = 0;
  std::vector<std::pair<dev_t, ino_t>> synced;
  std::vector<const std::string*> success_lines;
  for (const auto& [relative, place] : drafted) {
    const int in = place.folder.get();
    if (::renameat(in, DraftName(place.leaf).c_str(), in, place.leaf.c_str()) == 0) {
      ++replaced;
      failing_.erase(relative);
      success_lines.push_back(&batch.at(relative).success_line);
    } else {
      ReportFailedWrite(relative, in);
    }
  }
  for (const auto& [relative, place] : drafted) {
    struct stat folder{};
    if (!sync_ || ::fstat(place.folder.get(), &folder) != 0) continue;
    if (std::ranges::find(synced, std::pair(folder.st_dev, folder.st_ino)) != synced.end()) continue;
    synced.emplace_back(folder.st_dev, folder.st_ino);
    ::fsync(place.folder.get());
  }
  for (const std::string* line : success_lines) {
    if (!line->empty()) LogInfo("{}", *line);
  }
  files_written_ += replaced;
  if (replaced == std::ssize(batch)) return true;
  TellCannotWrite();
  return false;
}

void Storage::TellCannotWrite() {
  cannot_write_ = true;
  if (on_cannot_write_) std::exchange(on_cannot_write_, {})();
}

}  // namespace orvane
