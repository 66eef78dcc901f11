#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvane {

// The data folder cannot be created, or another game is using it. The message is meant for the player.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data folder, and the one place that writes files into it. A file is written beside its name, synced and renamed,
// so that whenever the process dies there is the old file or the new one. Names are relative to the folder, with or
// without a leading slash; one that would lead out of it is refused. Most code wants SaveFile or Preferences.
class Storage {
 public:
  struct Options {
    std::filesystem::path folder;
    bool sync = true;  // False skips waiting for the disk, for bot runs and tests.
  };

  // Gives a file's bytes at the moment of writing. It must own what it reads.
  using Encoder = std::function<std::string()>;

  // Creates and locks the folder. Throws DataFolderError.
  explicit Storage(Options options);
  ~Storage();  // Flushes.
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  // The running app's storage.
  static Storage& Instance();

  const std::filesystem::path& folder() const { return options_.folder; }
  bool Exists(std::string_view name) const;

  // Sees a write that is still pending.
  std::optional<std::string> Read(std::string_view name) const;

  // Hands the file to `decode`. False when it is missing, or when it is unreadable or refused, in which case it is
  // logged and moved aside as NAME.damaged.
  bool Load(std::string_view name, const std::function<bool(std::string_view bytes)>& decode);

  // Writes at the end of the step, once however often it is asked.
  void Write(std::string_view name, Encoder encode);

  // Like Write, but waits for the next write of any file, or for a flush.
  void WriteWithNext(std::string_view name, Encoder encode);

  // Writes before returning. Logs a failure and returns false.
  bool WriteNow(std::string_view name, std::string_view bytes);

  void Remove(std::string_view name);

  void EndStep() {
    if (write_due_) Flush();
  }

  // Writes all that is pending: on quit and on loss of focus.
  void Flush();

  // Drops what is pending and writes nothing from now on, as if the process had been killed.
  void Abandon();

  int files_written() const { return files_written_; }

 private:
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;
  bool Replace(const std::map<std::filesystem::path, std::string>& files);

  Options options_;
  int folder_lock_ = -1;
  std::map<std::filesystem::path, Encoder> pending_;
  bool write_due_ = false;
  bool abandoned_ = false;
  int files_written_ = 0;
};

}  // namespace orvane
