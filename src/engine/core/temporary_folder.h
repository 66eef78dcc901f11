#pragma once

#include <filesystem>
#include <string_view>

namespace orvane {

/// A fresh folder under the system's temporary folder, for the user alone, removed with all it holds when it goes. Its
/// name is drawn when it is made and taken only if free, so nothing that someone else put in the shared folder, a link
/// or a file of a name known in advance, is ever used. Throws std::filesystem::filesystem_error when it cannot be made.
class TemporaryFolder {
 public:
  /// `prefix` starts the name, as in "orvane-drive".
  explicit TemporaryFolder(std::string_view prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace orvane
