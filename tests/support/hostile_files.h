#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/temporary_folder.h"

namespace orvane {

/// A file of the player's outside the data folder, in a temporary folder of its own that goes with it: what a link or a
/// second name in the data folder could lead to. Nothing the game does may change it.
class Decoy {
 public:
  static constexpr std::string_view kBytes = "the player's own file\n";

  Decoy();

  const std::filesystem::path& folder() const { return folder_.path(); }
  std::filesystem::path file() const { return folder() / "file"; }
  /// What became different since it was made, the folder's other files included; empty when nothing did.
  std::string Changes() const;

 private:
  TemporaryFolder folder_{"orvane-decoy"};
};

/// Ends the test program, which fails the test, when the scope is not left within `seconds`: for a FIFO that would
/// block an open.
class HangGuard {
 public:
  explicit HangGuard(unsigned seconds = 20);
  ~HangGuard();
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

/// Makes the file `name` in `folder` impossible to write, for root too: a folder that is not empty stands in its
/// draft's place and in every place that the draft could be moved aside to.
void BlockWritesOf(const std::filesystem::path& folder, std::string_view name);

/// Root may change any file's owner, and reads and writes whatever the mode.
bool RunningAsRoot();

/// While it lives, the test runs as a user who is not root, so that modes and owners count as they do for a player:
/// as the throw-away user kOtherUser when it was root, and as itself otherwise. Files that root made are then another
/// owner's.
class WithoutRoot {
 public:
  static constexpr unsigned kOtherUser = 65534;

  WithoutRoot();
  ~WithoutRoot();
  WithoutRoot(const WithoutRoot&) = delete;
  WithoutRoot& operator=(const WithoutRoot&) = delete;

  /// Gives `path` to the user the test will run as, for root to call before; nothing when it is not root.
  static void GiveToPlayer(const std::filesystem::path& path);

 private:
  bool dropped_ = false;
};

/// While it lives, the calling thread meets every file's mode as any user would, even as root: it stays the owner of
/// root's files and folders, so that it still reaches a build or a data folder under a home that only root may enter,
/// and loses only root's right to pass over modes. Nothing when it is not root.
class ModesBindRoot {
 public:
  ModesBindRoot();
  ~ModesBindRoot();
  ModesBindRoot(const ModesBindRoot&) = delete;
  ModesBindRoot& operator=(const ModesBindRoot&) = delete;

 private:
  bool dropped_ = false;
  unsigned effective_ = 0;
};

/// Whether a test may use up the process's descriptors. Under the sanitizers it may not: the undefined-behaviour
/// checker reads an object's memory through a pipe to tell its type, so with no descriptor left it takes sound calls
/// for wrong ones and ends the test. Those cases run in the plain build.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kDescriptorsMayRunOut = false;
#else
inline constexpr bool kDescriptorsMayRunOut = true;
#endif

/// While it lives, the process can open no more than `free` further files, as a process that has used up its
/// descriptors: every open past them fails with EMFILE.
class DescriptorsLeft {
 public:
  explicit DescriptorsLeft(int free);
  ~DescriptorsLeft();
  DescriptorsLeft(const DescriptorsLeft&) = delete;
  DescriptorsLeft& operator=(const DescriptorsLeft&) = delete;

 private:
  unsigned long limit_ = 0;
  std::vector<int> taken_;
};

}  // namespace orvane
