#include "engine/storage/storage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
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
#include "engine/scene/scene.h"
#include "engine/storage/cipher.h"
#include "engine/storage/safe_files.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Where a name lies: the folder it is in, opened without following a link, and its last part; and whether a folder on
// the way was made for it.
struct Place {
  Descriptor folder;
  std::string leaf;
  bool made = false;
};

Place PlaceOf(int base, const fs::path& relative, bool make) {
  Place place{.leaf = relative.filename().string()};
  place.folder = OpenFolderIn(base, relative.parent_path(), make, &place.made);
  return place;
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
// folder that was there keeps its mode: it may be anyone's, such as the system's shared temporary folder. Each name
// made is synced in its parent, or a power cut soon after the first start could take the folder with every save in it.
bool MakeFolders(const fs::path& folder) {
  struct stat status{};
  if (folder.empty() || ::lstat(folder.c_str(), &status) == 0) return false;
  MakeFolders(folder.parent_path());
  const fs::path parent = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
  const Descriptor in(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!in || ::mkdirat(in.get(), folder.filename().c_str(), S_IRWXU) != 0) return false;
  // A file system that cannot sync a folder (EINVAL) keeps the folder all the same, as it keeps the saves' folders.
  ::fsync(in.get());
  return true;
}

// Says in `problem` when the file is larger than the game ever writes.
std::optional<std::string> ReadBounded(int file, std::string& problem) {
  std::optional<std::string> bytes = ReadRest(file, kMaxStoredBytes);
  if (!bytes && errno == EFBIG) {
    problem = fmt::format("is larger than {} bytes, the most that the game reads of a file", kMaxStoredBytes);
  }
  return bytes;
}

// The note of the files of a batch, written once their drafts are on the disk and withdrawn, by emptying it, as soon as
// their renames are over: a line for each, "DIGEST SIZE NAME", after a header, and an end line with the digest of all
// before it, so that a note cut short is not taken.
constexpr std::string_view kBatchNote = "saves.batch";
// A note that a start could not check, kept beside the note of the run's first batch, for the start after.
constexpr std::string_view kKeptNote = "saves.batch.kept";
constexpr std::string_view kNoteHeader = "orvane batch 1\n";
constexpr std::string_view kNoteEnd = "end ";
constexpr std::size_t kDigestDigits = 64;
// Far more than a line for each of the game's files.
constexpr std::size_t kMaxNoteBytes = 64 * 1024;

struct NotedFile {
  fs::path relative;
  std::string digest;
  std::size_t size = 0;
};

std::string EndOfNote(std::string_view body) { return fmt::format("{}{}\n", kNoteEnd, Sha256Hex(body)); }

std::optional<std::vector<NotedFile>> ReadNote(std::string_view text) {
  const std::size_t end_length = kNoteEnd.size() + kDigestDigits + 1;
  if (text.size() < kNoteHeader.size() + end_length || !text.starts_with(kNoteHeader)) return std::nullopt;
  const std::string_view body = text.substr(0, text.size() - end_length);
  if (text.substr(body.size()) != EndOfNote(body)) return std::nullopt;
  std::vector<NotedFile> files;
  std::istringstream lines{std::string(body.substr(kNoteHeader.size()))};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    NotedFile file;
    std::string relative;
    if (!(fields >> file.digest >> file.size) || file.digest.size() != kDigestDigits || file.size > kMaxStoredBytes) {
      return std::nullopt;
    }
    std::getline(fields >> std::ws, relative);
    file.relative = fs::path(relative).relative_path().lexically_normal();
    if (!file.relative.has_filename() || *file.relative.begin() == "..") return std::nullopt;
    files.push_back(std::move(file));
  }
  return files;
}

// Whether `name` in `folder` is a regular file of the player's that holds what the note says of `file`. Nothing, with
// errno set, when that cannot be told now, as when no descriptor is left or the disk fails.
std::optional<bool> Holds(int folder, const std::string& name, const NotedFile& file) {
  const OpenedFile opened = OpenRegularIn(folder, name, O_RDONLY, false);
  if (opened.found == Found::kFailed) {
    errno = opened.error;
    return std::nullopt;
  }
  if (opened.found != Found::kRegular) return false;
  const std::optional<std::string> bytes = ReadRest(opened.file.get(), file.size);
  if (!bytes && errno != EFBIG) return std::nullopt;
  return bytes && bytes->size() == file.size && Sha256Hex(*bytes) == file.digest;
}

// Ties a Storage to the steps, the focus and the end of the running app.
struct AppStorage : Singleton<AppStorage> {
  AppStorage() {
    App& app = App::Current();
    app.at(Phase::kStepEnd).Add(this, [this] { storage.EndStep(); });
    // The frames right after a scene has loaded are under its loading cover: what the change saved is written once the
    // first has been drawn, in place of delaying it.
    OnSceneLoaded().Add(this, [this](const std::string&) { storage.HoldUntilDrawn(); });
    app.at(Phase::kBeforeDraw).Add(this, [this] { storage.FrameDrawn(); });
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

struct Storage::Draft {
  fs::path relative;
  Place place;
  Descriptor file;
  std::string bytes;
  std::optional<FileIdentity> identity;
  std::string digest;
  std::size_t size = 0;
  bool renamed = false;
};

Storage& Storage::Instance() { return AppStorage::Instance().storage; }

// The lock is on the folder itself, so the system releases it however the process ends and no file is left behind.
Storage::Storage(fs::path data_folder) : folder_(std::move(data_folder)) {
  const bool made = MakeFolders(folder());
  folder_lock_ = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The game is played all the same, from first-run values, and the player is told that nothing is kept.
  if (folder_lock_ < 0) {
    LogError("Cannot open the data folder {} ({}); nothing is read from it or saved in it", folder().string(),
             std::strerror(errno));
    cannot_write_ = true;
    return;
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

Storage::~Storage() {
  if (folder_lock_ >= 0) ::close(folder_lock_);
}

bool Storage::Exists(std::string_view name) const {
  const auto relative = RelativeOf(name);
  if (!relative) return false;
  if (pending_.contains(*relative)) return true;
  if (folder_lock_ < 0) return false;
  const Place place = PlaceOf(folder_lock_, *relative, false);
  struct stat status{};
  return place.folder && ::fstatat(place.folder.get(), place.leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<std::string> Storage::Read(std::string_view name) const {
  const auto relative = RelativeOf(name);
  if (!relative) return std::nullopt;
  if (const auto pending = pending_.find(*relative); pending != pending_.end()) return pending->second.encode();
  if (folder_lock_ < 0) return std::nullopt;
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
  if (folder_lock_ < 0) return false;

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
    if (bytes && decode(*bytes)) {
      struct stat status{};
      if (::fstat(opened.file.get(), &status) == 0) {
        if (const auto identity = IdentityOf(status)) on_disk_.insert_or_assign(*relative, OnDisk{*bytes, *identity});
      }
      return true;
    }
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
  on_disk_.erase(*relative);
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
  if (folder_lock_ < 0) return;
  // Drafts that could not complete their batch are kept for the next start, as what they hold is newer. A note that an
  // earlier start kept is older than the note, and is taken first.
  const bool kept_settled = CompleteNotedBatch(std::string(kKeptNote));
  note_kept_ = !CompleteNotedBatch(std::string(kBatchNote));
  if (!kept_settled || note_kept_) return;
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

std::optional<Storage::FileIdentity> Storage::IdentityOf(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool Storage::StillHolds(const fs::path& relative, const std::string& bytes) const {
  const auto known = on_disk_.find(relative);
  if (known == on_disk_.end() || known->second.bytes != bytes) return false;
  // A file that someone else opened to others, gave a second name or took over since is written afresh, or made the
  // player's alone again, as a write would leave it.
  const OpenedFile opened = OpenStored(relative, true);
  struct stat status{};
  if (opened.found != Found::kRegular || ::fstat(opened.file.get(), &status) != 0) return false;
  const std::optional<FileIdentity> now = IdentityOf(status);
  const FileIdentity& was = known->second.identity;
  if (!now || now->device != was.device || now->inode != was.inode || now->size != was.size ||
      now->modified.tv_sec != was.modified.tv_sec || now->modified.tv_nsec != was.modified.tv_nsec) {
    return false;
  }
  // The same file of the same size may have been written over in place within one tick of its clock, which a coarse
  // clock or file system does not tell apart; reading back a file this small costs far less than writing it.
  return ReadRest(opened.file.get(), bytes.size()) == bytes;
}

void Storage::EndStep() {
  if (held_steps_ > 0 && !drawn_since_hold_ && --held_steps_ > 0) return;
  held_steps_ = 0;
  if (write_due_) Flush();
}

// A scene that loads while a hold is on waits for its own first frame, but not beyond the steps of the first hold:
// scenes that change in every step would otherwise keep what they save from the disk for as long as they do.
void Storage::HoldUntilDrawn() {
  if (held_steps_ == 0) held_steps_ = kMaxHeldSteps;
  drawn_since_hold_ = false;
}

void Storage::Flush() {
  write_due_ = false;
  if (pending_.empty()) return;
  Batch retry;
  Replace(std::exchange(pending_, {}), &retry);
  pending_.merge(retry);  // Keeps what was asked for meanwhile.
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
bool Storage::Replace(const Batch& batch, Batch* retry) {
  if (folder_lock_ < 0) return false;  // Told once, when the folder could not be opened.
  // Only a batch of several files is noted down, and only its drafts need a digest.
  const bool several = batch.size() > 1;
  std::vector<Draft> drafts;
  bool all_written = true;
  const auto failed = [&](const fs::path& relative, int folder) {
    ReportFailedWrite(relative, folder);
    all_written = false;
    if (retry) retry->try_emplace(relative, batch.at(relative));
  };
  for (const auto& [relative, write] : batch) {
    if (!own_files_.empty() && !IsOwn(relative)) {
      ReportFault(fmt::format("{} is written but is not among the game's own files, so a draft of it would stay",
                              relative.string()));
    }
    if (held_.contains(relative)) {
      ReportFailedWrite(relative, -1);
      all_written = false;
      continue;
    }
    std::string bytes = write.encode();
    // The file holds them already. It is not known to, once a write of it has failed.
    if (StillHolds(relative, bytes)) {
      if (!write.success_line.empty()) LogInfo("{}", write.success_line);
      continue;
    }
    on_disk_.erase(relative);
    Place place = PlaceOf(folder_lock_, relative, true);
    if (place.made) unsynced_folders_.insert(relative.parent_path());
    const bool quiet = failing_.contains(relative);
    Descriptor file = place.folder ? WriteDraft(place.folder.get(), place.leaf, bytes, quiet) : Descriptor();
    if (!file) {
      failed(relative, place.folder.get());
      continue;
    }
    drafts.push_back({.relative = relative,
                      .place = std::move(place),
                      .file = std::move(file),
                      .digest = several ? Sha256Hex(bytes) : std::string(),
                      .size = bytes.size()});
    drafts.back().bytes = std::move(bytes);
  }
  // The drafts are synced once all are written, so that the first sync takes most of them to the disk in one round.
  for (size_t i = 0; i < drafts.size();) {
    if (!sync_ || ::fsync(drafts[i].file.get()) == 0) {
      struct stat status{};
      if (::fstat(drafts[i].file.get(), &status) == 0) drafts[i].identity = IdentityOf(status);
      drafts[i++].file = {};
      continue;
    }
    failed(drafts[i].relative, drafts[i].place.folder.get());
    drafts.erase(drafts.begin() + static_cast<ptrdiff_t>(i));
  }

  Descriptor note = drafts.size() > 1 ? NoteBatch(drafts) : Descriptor();
  // A power cut among the renames may keep some of them and not others, so the note, the drafts and their names must be
  // on the disk before the first: the note is synced as it is written, and then the folders that hold it and the
  // drafts are, each once, with the folders on the way to them, which may have been made for them. A file written
  // alone needs only the names of the folders made for it, which its own folder's sync after the rename does not keep.
  // A batch whose folder cannot be synced is not renamed, and is written again.
  const auto made = [&](const Draft& draft) { return unsynced_folders_.contains(draft.relative.parent_path()); };
  if (sync_ && (note || std::ranges::any_of(drafts, made))) {
    std::vector<fs::path> synced;
    bool on_disk = true;
    const auto sync_once = [&](const fs::path& way, int open) {
      if (!on_disk || std::ranges::find(synced, way) != synced.end()) return;
      synced.push_back(way);
      const Descriptor on_the_way = open >= 0 ? Descriptor() : OpenFolderIn(folder_lock_, way, false);
      const int folder = open >= 0 ? open : on_the_way.get();
      on_disk = folder >= 0 && (::fsync(folder) == 0 || errno == EINVAL);
    };
    if (note) sync_once({}, folder_lock_);
    for (const Draft& draft : drafts) {
      if (!note && !made(draft)) continue;
      sync_once({}, folder_lock_);
      const fs::path in = draft.relative.parent_path();
      fs::path way;
      for (const fs::path& step : in) {
        way /= step;
        if (way != in) {
          sync_once(way, -1);
        } else if (note) {
          sync_once(way, draft.place.folder.get());
        }
      }
    }
    if (on_disk) {
      for (const Draft& draft : drafts) unsynced_folders_.erase(draft.relative.parent_path());
    } else {
      const int error = errno;
      if (note) WithdrawNote(note.get());
      note = {};
      for (const Draft& draft : drafts) {
        errno = error;
        failed(draft.relative, draft.place.folder.get());
      }
      drafts.clear();
    }
  }
  for (Draft& draft : drafts) {
    const int in = draft.place.folder.get();
    draft.renamed = ::renameat(in, DraftName(draft.place.leaf).c_str(), in, draft.place.leaf.c_str()) == 0;
    if (!draft.renamed) failed(draft.relative, in);
  }
  // Then each folder that holds them is synced once: a sync takes a round to the disk, and most of a batch lies in one
  // folder. Until it is, a rename may not be on the disk, so the files of a folder that cannot be synced are not
  // written, and are written again. A file system that cannot sync a folder at all (EINVAL) keeps the renames as well
  // as it can.
  std::vector<fs::path> synced;
  for (const Draft& draft : drafts) {
    const fs::path in = draft.relative.parent_path();
    if (!sync_ || !draft.renamed || std::ranges::find(synced, in) != synced.end()) continue;
    synced.push_back(in);
    if (::fsync(draft.place.folder.get()) == 0 || errno == EINVAL) continue;
    const int error = errno;
    for (Draft& unsure : drafts) {
      if (!unsure.renamed || unsure.relative.parent_path() != in) continue;
      unsure.renamed = false;
      errno = error;
      failed(unsure.relative, -1);
    }
  }

  int replaced = 0;
  for (Draft& draft : drafts) {
    if (!draft.renamed) continue;
    ++replaced;
    if (draft.identity) on_disk_.insert_or_assign(draft.relative, OnDisk{std::move(draft.bytes), *draft.identity});
    failing_.erase(draft.relative);
    if (const std::string& line = batch.at(draft.relative).success_line; !line.empty()) LogInfo("{}", line);
  }
  // Whatever became of the renames, the note has served: one that stayed could name drafts of the same bytes that a
  // later batch leaves, and would complete only these of it.
  if (note) WithdrawNote(note.get());
  files_written_ += replaced;
  if (all_written) return true;
  TellCannotWrite();
  return false;
}

// The note keeps its name, so that a batch changes no name in the folder but its own files' and the note's. It is
// emptied before it is written, so that what a kill leaves of it is a beginning, which its end line refuses, and never
// a mix with an older note. It is synced, as a power cut keeps only what is on the disk. A note that the start could
// not check is kept beside it first, as it may tell the next start of a batch that is half renamed.
Descriptor Storage::NoteBatch(const std::vector<Draft>& drafts) {
  std::string text(kNoteHeader);
  for (const Draft& draft : drafts) {
    text += fmt::format("{} {} {}\n", draft.digest, draft.size, draft.relative.string());
  }
  text += EndOfNote(text);
  const std::string name(kBatchNote);
  const std::string kept(kKeptNote);
  if (note_kept_ && MakeRoom(folder_lock_, kept, note_failing_) &&
      (RenameWithoutReplacing(folder_lock_, name, kept) || errno == ENOENT)) {
    note_kept_ = false;
  }
  // Opened without truncating, as what stands there is checked only once it is open.
  OpenedFile note{.error = EEXIST};
  if (note_kept_) {
    note.error = errno;
  } else if (MakeRoom(folder_lock_, name, note_failing_)) {
    note = OpenRegularIn(folder_lock_, name, O_WRONLY | O_CREAT, true);
  }
  if (note.found == Found::kRegular && ::ftruncate(note.file.get(), 0) == 0 && WriteAll(note.file.get(), text) &&
      (!sync_ || ::fsync(note.file.get()) == 0)) {
    note_failing_ = false;
    return std::move(note.file);
  }
  if (note.found != Found::kRegular) errno = note.found == Found::kOther ? EEXIST : note.error;
  if (!std::exchange(note_failing_, true)) {
    LogWarning(
        "Cannot note the files written together in {} ({}); a kill or a power cut among their renames would leave "
        "some old",
        (folder_ / (note_kept_ ? kept : name)).string(), std::strerror(errno));
  }
  if (note.file) WithdrawNote(note.file.get());
  return {};
}

// A note that cannot be emptied goes, so that it cannot outlive its batch.
void Storage::WithdrawNote(int note) const {
  if (::ftruncate(note, 0) != 0) ::unlinkat(folder_lock_, std::string(kBatchNote).c_str(), 0);
}

// A note names files whose drafts were all on the disk before the first was renamed. When each of them holds what the
// note says, or its draft does, the kill fell among the renames, and the drafts that are left complete the batch.
// Anything else was written since the note, which then no longer counts.
bool Storage::CompleteNotedBatch(const std::string& name) {
  // What cannot be read now may tell of a batch still: the note and the drafts are kept for the next start.
  const auto unread = [&](const fs::path& relative) {
    LogWarning("{} cannot be read now ({}); the files written together that {} are completed at the next start",
               relative.string(), std::strerror(errno), relative == name ? "it notes" : "are noted with it");
    return false;
  };
  OpenedFile opened = OpenRegularIn(folder_lock_, name, O_RDONLY, false);
  if (opened.found == Found::kMissing) return true;
  if (opened.found == Found::kFailed) {
    errno = opened.error;
    return unread(name);
  }
  if (opened.found != Found::kRegular) {
    LogWarning("{} is {}; it is not read", name, opened.Problem());
    return true;
  }
  const std::optional<std::string> text = ReadRest(opened.file.get(), kMaxNoteBytes);
  if (!text && errno != EFBIG) return unread(name);
  opened = {};
  // The note keeps its name, and the next batch writes over it. A kept note that tells of no batch goes, as it would
  // leave no room to keep the next note that a start cannot check.
  const auto settled = [&] {
    if (name == kKeptNote) ::unlinkat(folder_lock_, name.c_str(), 0);
    return true;
  };
  if (!text) {
    LogWarning("{} is larger than {} bytes, which no note of the game's is; it is not read", name, kMaxNoteBytes);
    return settled();
  }
  const std::optional<std::vector<NotedFile>> noted = ReadNote(*text);
  if (!noted) return settled();  // Withdrawn, or cut short before the first rename.
  std::vector<std::pair<const NotedFile*, Place>> left;
  bool fits = true;
  for (const NotedFile& file : *noted) {
    Place place = PlaceOf(folder_lock_, file.relative, false);
    if (!place.folder && IsOwn(file.relative) && !FolderIsMissing(errno)) return unread(file.relative.parent_path());
    fits = IsOwn(file.relative) && place.folder;
    if (!fits) break;
    const std::string draft = DraftName(place.leaf);
    const std::optional<bool> drafted = Holds(place.folder.get(), draft, file);
    if (!drafted) return unread(file.relative.parent_path() / draft);
    if (*drafted) {
      left.emplace_back(&file, std::move(place));
      continue;
    }
    const std::optional<bool> kept = Holds(place.folder.get(), place.leaf, file);
    if (!kept) return unread(file.relative);
    if (!*kept) {
      fits = false;
      break;
    }
  }
  if (!fits) left.clear();
  int completed = 0;
  for (auto& [file, place] : left) {
    // What the game cannot have made in a file's place is moved aside, as a write of the file would move it.
    if (!MakeRoom(place.folder.get(), place.leaf, false) ||
        !ReplaceOwnFile(place.folder.get(), DraftName(place.leaf), place.leaf) ||
        (sync_ && ::fsync(place.folder.get()) != 0 && errno != EINVAL)) {
      LogWarning(
          "{} cannot be completed from its draft now ({}); the files written with it are completed at the next "
          "start",
          file->relative.string(), std::strerror(errno));
      return false;
    }
    ++completed;
  }
  if (completed > 0) {
    LogWarning("A game was killed while it renamed files that it wrote together; {} of them {} completed now",
               completed, completed == 1 ? "is" : "are");
  }
  if (::unlinkat(folder_lock_, name.c_str(), 0) == 0 && sync_) ::fsync(folder_lock_);
  return true;
}

void Storage::TellCannotWrite() {
  cannot_write_ = true;
  if (on_cannot_write_) std::exchange(on_cannot_write_, {})();
}

}  // namespace orvane
