#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace orvane {

/// The calls that every file in the data folder goes through. Someone else may have put anything there: a link to a
/// file elsewhere, a FIFO that would block a reader, a device, a folder. A file is used only when it is a regular file,
/// which is checked on the open descriptor without following a link and without blocking, and modes are set on the
/// descriptor, never by name. No file outside the folder is read, written or changed through a name inside it.

/// An open file or folder, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int file) : file_(file) {}
  Descriptor(Descriptor&& other) noexcept : file_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  int get() const { return file_; }
  explicit operator bool() const { return file_ >= 0; }
  int release() { return std::exchange(file_, -1); }

 private:
  int file_ = -1;
};

/// What the game finds at a name: a regular file of the player's with no other name, nothing, something else, or
/// nothing it can tell right now, as when the process has no descriptor left or may not look.
enum class Found { kRegular, kMissing, kOther, kFailed };

/// What stands at a name in the place of a regular file of the player's with no other name. A second name may lie
/// outside the folder, and a file of another owner's was not made by the player's game.
enum class Stranger { kLink, kFolder, kFifo, kSocket, kDevice, kSpecialFile, kFileWithOtherNames, kOtherOwnersFile };

/// "a link", "a FIFO", "a file of another owner's"..., for a log line.
std::string_view Describe(Stranger stranger);

/// A file that was asked for, or why there is none.
struct OpenedFile {
  Found found = Found::kFailed;
  Descriptor file;
  /// Why it is kFailed or kMissing.
  int error = 0;
  /// What stands there when it is kOther.
  Stranger stranger = Stranger::kSpecialFile;

  /// "a link", "a FIFO"... or the system's words for the error, for a log line.
  std::string Problem() const;
};

/// Opens `name`, a plain file name, in the open folder `folder`. `flags` are open's access flags, with O_APPEND or
/// O_CREAT as wanted; truncate on the descriptor, once it is checked. A file it creates is the player's alone (0600),
/// whatever the umask. `tighten` makes a file of the player's that others can reach 0600. Anything but a regular file
/// of the player's with no other name is kOther.
OpenedFile OpenRegularIn(int folder, const std::string& name, int flags, bool tighten);
/// The same for a whole path, whose folders are taken as they are.
OpenedFile OpenRegular(const std::filesystem::path& path, int flags, bool tighten);

/// Opens the folder `relative` below the open folder `base`, without following a link on the way. With `make`, the
/// missing folders are made for the player alone, and the player's own folders on the way that others can reach are
/// tightened to 0700. Not open, with errno set, when a step is missing, is not a folder or cannot be opened. `made`,
/// when given, is set when a folder was made.
Descriptor OpenFolderIn(int base, const std::filesystem::path& relative, bool make, bool* made = nullptr);

/// Opens the folder at `path`, whose folders are taken as they are. Not open, with errno set, when it cannot be.
Descriptor OpenFolder(const std::filesystem::path& path);

/// The rest of an open file's bytes when there are at most `most` of them. Nothing when reading fails, with errno set:
/// EFBIG for a larger file, of which no more than `most` bytes are read.
std::optional<std::string> ReadRest(int file, std::size_t most);
bool WriteAll(int file, std::string_view bytes);

/// A whole regular file's bytes, the link at its name not followed. Nothing when it is missing, anything else, or
/// larger than `most` bytes.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t most);

/// Writes `bytes` as a fresh file `name` in `folder`, the player's alone, after removing whatever stood there (a link
/// is removed, not what it leads to), and gives it open, so that the caller may sync it. Empty, with errno set, when it
/// cannot.
Descriptor WriteFreshFile(int folder, const std::string& name, std::string_view bytes);

/// What stands at `name` in `folder` when it is not a regular file of the player's with no other name. Nothing when
/// there is no such name, or when it cannot be looked at.
std::optional<Stranger> StrangerAt(int folder, const std::string& name);

/// Renames `from` to `to` in `folder`, replacing a regular file of the player's with no other name there. False, with
/// errno set, when it cannot; EEXIST when anything else stands at `to`, which stays.
bool ReplaceOwnFile(int folder, const std::string& from, const std::string& to);

/// Renames `from` to `to` in `folder` when nothing stands at `to`. False, with errno set, when it cannot; EEXIST when
/// anything stands there, which stays.
bool RenameWithoutReplacing(int folder, const std::string& from, const std::string& to);

/// Moves `name` in `folder` aside as `name.damaged`, or when anything stands there (an older damaged copy too) as the
/// first free `name.damaged.N`, so that no damaged copy is ever replaced. A link is moved and not what it leads to,
/// and a regular file of the player's is made 0600. Says what happened, for a log line: "it is kept as NAME.damaged"
/// and whatever went wrong.
std::string SetAside(int folder, const std::string& name);

/// How many names a damaged copy may take: `NAME.damaged`, then `NAME.damaged.1` and on.
inline constexpr int kAsideNames = 100;

/// The name of the draft that is written before it is renamed to `name`.
std::string DraftName(std::string_view name);

/// Removes the drafts that a killed process left of the files `names` below the open folder `base`: `NAME.tmp` where
/// NAME is one of them, a path whose last part may hold wildcards ("Resources/maps/map*.txt"). Only regular files of
/// the player's with no other name that no one else can reach are removed, as drafts are made; links are neither
/// removed nor followed. Returns how many it removed.
int RemoveStaleDrafts(int base, std::span<const std::string_view> names);

}  // namespace orvane
