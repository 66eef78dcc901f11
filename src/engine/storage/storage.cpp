#include "engine/storage/storage.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/read_file.h"
#include "engine/core/singleton.h"
#include "engine/scene/app.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }
fs::path DraftOf(const fs::path& path) { return WithSuffix(path, ".tmp"); }

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

constexpr auto kPrivateFile = fs::perms::owner_read | fs::perms::owner_write;

// Makes the folders that are missing, readable by the player alone. Opening the file reports a failure.
void MakePrivateFolders(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || fs::exists(folder, error)) return;
  MakePrivateFolders(folder.parent_path());
  ::mkdir(folder.c_str(), S_IRWXU);
}

bool WriteFile(const fs::path& path, std::string_view bytes, bool sync) {
  MakePrivateFolders(path.parent_path());
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes) && (!sync || ::fsync(file) == 0);
  return ::close(file) == 0 && written;
}

void ReportFailedWrite(const fs::path& path) {
  LogError("Cannot write {}: {}", path.string(), std::strerror(errno));
  ::unlink(DraftOf(path).c_str());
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
  std::error_code error;
  fs::create_directories(folder(), error);
  // The saves hold the login identity, which is all the proof of who the player is. Files written before this was
  // so keep their modes, but no one else can reach them through the folder.
  std::error_code ignored;
  if (!error) fs::permissions(folder(), fs::perms::owner_all, ignored);
  folder_lock_ = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_lock_ < 0) {
    throw DataFolderError(fmt::format("Cannot open the data folder {}: {}", folder().string(),
                                      error ? error.message() : std::strerror(errno)));
  }
  if (::flock(folder_lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(folder_lock_);
    throw DataFolderError(fmt::format("Another game is already running on the data folder {}", folder().string()));
  }
}

Storage::~Storage() { ::close(folder_lock_); }

bool Storage::Exists(std::string_view name) const {
  const auto path = PathOf(name);
  std::error_code error;
  return path && (pending_.contains(*path) || fs::exists(*path, error));
}

std::optional<std::string> Storage::Read(std::string_view name) const {
  const auto path = PathOf(name);
  if (!path) return std::nullopt;
  const auto pending = pending_.find(*path);
  return pending != pending_.end() ? pending->second.encode() : ReadWholeFile(*path);
}

bool Storage::Load(std::string_view name, const std::function<bool(std::string_view bytes)>& decode) {
  if (!Exists(name)) return false;
  if (const auto bytes = Read(name); bytes && decode(*bytes)) return true;

  const fs::path path = *PathOf(name);
  const fs::path aside = WithSuffix(path, ".damaged");
  std::error_code error;
  fs::rename(path, aside, error);
  if (!error) fs::permissions(aside, kPrivateFile, error);
  LogWarning("{} cannot be read and counts as missing; {}", path.filename().string(),
             error ? "moving it aside failed: " + error.message() : "it is kept as " + aside.filename().string());
  return false;
}

void Storage::Write(std::string_view name, Encoder encode, std::string_view success_line) {
  if (const auto path = PathOf(name)) pending_[*path] = {std::move(encode), std::string(success_line)};
  write_due_ = true;
}

void Storage::WriteWithNext(std::string_view name, Encoder encode) {
  if (const auto path = PathOf(name)) pending_[*path].encode = std::move(encode);
}

bool Storage::WriteNow(std::string_view name, std::string_view bytes) {
  const auto path = PathOf(name);
  if (!path) return false;
  pending_.erase(*path);
  return Replace({{*path, {.encode = [bytes] { return std::string(bytes); }}}});
}

void Storage::Remove(std::string_view name) {
  const auto path = PathOf(name);
  if (!path) return;
  pending_.erase(*path);
  ::unlink(path->c_str());
}

void Storage::Flush() {
  write_due_ = false;
  if (!pending_.empty()) Replace(std::exchange(pending_, {}));
}

std::optional<fs::path> Storage::PathOf(std::string_view name) const {
  const fs::path relative = fs::path(name).relative_path().lexically_normal();
  if (!relative.has_filename() || relative == "." || *relative.begin() == "..") {
    LogError("'{}' does not name a file in the data folder", name);
    return std::nullopt;
  }
  return folder() / relative;
}

// All the drafts reach the disk before the first is renamed, so files that belong together change almost at once.
bool Storage::Replace(const Batch& batch) {
  std::vector<fs::path> drafted;
  for (const auto& [path, write] : batch) {
    if (WriteFile(DraftOf(path), write.encode(), sync_)) {
      drafted.push_back(path);
    } else {
      ReportFailedWrite(path);
    }
  }

  int replaced = 0;
  for (const fs::path& path : drafted) {
    if (::rename(DraftOf(path).c_str(), path.c_str()) == 0) {
      ++replaced;
      if (const std::string& line = batch.at(path).success_line; !line.empty()) LogInfo("{}", line);
    } else {
      ReportFailedWrite(path);
    }
  }
  if (sync_) ::fsync(folder_lock_);
  files_written_ += replaced;
  return replaced == std::ssize(batch);
}

}  // namespace orvane
