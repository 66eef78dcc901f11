#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "engine/storage/safe_files.h"

namespace orvane {

/// The most bytes of a file that Storage reads, a save or a file written by hand such as settings.json: two hundred
/// times the largest save of a long play (DecorConfig.save, under 5 KB after 45 days). A larger file is not read: what
/// a file holds decodes into up to about a hundred bytes of memory for each byte, so that one of this size takes some
/// 100 MB at the most.
inline constexpr std::size_t kMaxStoredBytes = 1 << 20;

/// Another game is using the data folder. The message is meant for the player.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The data folder, and the one place that writes files into it. A file is written beside its name, synced and renamed,
/// so that whenever the process dies there is the old file or the new one. Names are relative to the folder, with or
/// without a leading slash; one that would lead out of it is refused. Most code wants SaveFile or Preferences.
class Storage {
 public:
  /// Gives a file's bytes at the moment of writing. It must own what it reads.
  using Encoder = std::function<std::string()>;

  /// Creates and locks the folder. Throws DataFolderError when another game holds it. A folder that cannot be made or
  /// opened (a file stands there, the player may not enter it) holds nothing, takes no file, and counts as a folder
  /// that cannot be written from the start.
  explicit Storage(std::filesystem::path data_folder);
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  /// The running app's storage. It flushes on loss of focus and on an orderly quit, but not when the app is abandoned.
  static Storage& Instance();

  const std::filesystem::path& folder() const { return folder_; }
  /// The folder, open, for the calls of safe_files.h.
  int descriptor() const { return folder_lock_; }
  /// Off skips waiting for the disk, for bot runs and tests.
  void SetSync(bool sync) { sync_ = sync; }

  bool Exists(std::string_view name) const;

  /// Sees a write that is still pending. Nothing for a file larger than kMaxStoredBytes, with a warning.
  std::optional<std::string> Read(std::string_view name) const;

  /// Hands the file to `decode`. False when it is missing, and, with a warning, when it cannot be used: bytes that were
  /// read whole and refused, a file larger than kMaxStoredBytes, and anything that is not a regular file of the
  /// player's, are moved aside as NAME.damaged (SetAside in safe_files.h). A file that cannot be opened or read right
  /// now (no descriptor is left, the player may not read it, the disk fails) stays as it is, and so does a refused one
  /// that cannot be moved aside: it is not written, nor removed, until the game starts again, and that counts as a
  /// file that cannot be written.
  bool Load(std::string_view name, const std::function<bool(std::string_view bytes)>& decode);

  /// Writes at the end of the step, once however often it is asked. Logs `success_line`, if any, once it has.
  void Write(std::string_view name, Encoder encode, std::string_view success_line = {});

  /// Like Write, but waits for the next write of any file, or for a flush.
  void WriteWithNext(std::string_view name, Encoder encode);

  /// Writes before returning. Logs a failure and returns false.
  bool WriteNow(std::string_view name, std::string_view bytes);

  /// A save that Load keeps from being written stays too.
  void Remove(std::string_view name);

  /// The files that the game writes here, as RemoveStaleDrafts in safe_files.h takes them. First completes the files
  /// written together that a game killed among their renames left half renamed, then removes the drafts of these that
  /// a killed game left, and logs how many. Only the game knows which files are its own: any other file may be the
  /// user's, in a folder given to it. From then on, writing a file that is not among them is a fault, as a draft of it
  /// that a kill left would stay for ever.
  void SetOwnFiles(std::span<const std::string_view> names);

  /// Writes what the step asked for, unless a hold is on.
  void EndStep();

  /// Keeps the ends of steps from writing until a frame has been drawn, and for at most kMaxHeldSteps of them: a scene
  /// that loads shows its first frame without waiting for the disk, and what it saved is written right after it. A
  /// flush, a write at once, quitting and the loss of focus write as before. A hold that is on already keeps its end.
  void HoldUntilDrawn();
  /// A frame is being drawn: the next end of a step writes what a hold kept.
  void FrameDrawn() { drawn_since_hold_ = true; }
  static constexpr int kMaxHeldSteps = 3;

  /// Writes all that is pending. A file that cannot be written is written again with the next file that is, or at
  /// the next flush, unless it is kept from being written for the run.
  void Flush();

  /// The files that reached the disk. A write of the very bytes that a file was last read with or written with does not
  /// touch it, and is not counted, while the file is the same one and reads back as these bytes.
  int files_written() const { return files_written_; }

  /// Whether a file could not be written here since the folder was opened, or a save is kept from being written as it
  /// could not be read: progress of this run may not be kept.
  bool cannot_write() const { return cannot_write_; }
  /// Runs once, at the first file that cannot be written; at once if one could not be already.
  void OnCannotWrite(std::function<void()> notice);

 private:
  // A file as the system tells it apart: one that was replaced or touched since is another.
  struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
  };
  static std::optional<FileIdentity> IdentityOf(const struct stat& status);
  bool StillHolds(const std::filesystem::path& relative, const std::string& bytes) const;

  struct PendingWrite {
    Encoder encode;
    std::string success_line;
  };
  using Batch = std::map<std::filesystem::path, PendingWrite>;

  struct Draft;

  std::optional<std::filesystem::path> RelativeOf(std::string_view name) const;
  OpenedFile OpenStored(const std::filesystem::path& relative, bool tighten) const;
  /// Puts what could not be written into `retry`, when given.
  bool Replace(const Batch& batch, Batch* retry = nullptr);
  /// Notes down the files that are written together, before the first is renamed. Not open when it cannot.
  Descriptor NoteBatch(const std::vector<Draft>& drafts);
  void WithdrawNote(int note) const;
  /// Completes the batch that the note `name` tells of, or settles it. False when it could not be completed now, and
  /// its note and drafts stay for the next start.
  bool CompleteNotedBatch(const std::string& name);
  bool IsOwn(const std::filesystem::path& relative) const;
  void ReportFailedWrite(const std::filesystem::path& relative, int folder);
  bool Hold(const std::filesystem::path& relative, int error);
  void TellCannotWrite();

  std::filesystem::path folder_;
  bool sync_ = true;
  int folder_lock_ = -1;
  Batch pending_;
  bool write_due_ = false;
  int held_steps_ = 0;
  bool drawn_since_hold_ = false;
  // What each file holds on the disk, as it was last read whole or written, so that the same bytes are not written
  // again while the file is still the one that holds them.
  struct OnDisk {
    std::string bytes;
    FileIdentity identity;
  };
  std::map<std::filesystem::path, OnDisk> on_disk_;
  int files_written_ = 0;
  bool cannot_write_ = false;
  std::vector<std::string> own_files_;
  // The files whose last write failed: each is logged once, and again only after it has been written.
  std::set<std::filesystem::path> failing_;
  // The saves that are not written in this run, as they could not be read, and why.
  std::map<std::filesystem::path, std::string> held_;
  std::function<void()> on_cannot_write_;
  // The folders made for files whose names may not be on the disk yet, as a write into them failed first.
  std::set<std::filesystem::path> unsynced_folders_;
  // Whether the note of a batch could not be written, which is logged once.
  bool note_failing_ = false;
  // Whether the start could not check the note, which the run's first batch then keeps beside its own.
  bool note_kept_ = false;
};

}  // namespace orvane
