#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/storage/json_value.h"
#include "engine/storage/safe_files.h"

namespace orvane {

/// Where the stand-ins put all that a real service would be sent: "events.jsonl", a line for each call.
///
///     {"time":"2026-03-03 12:00:02","service":"analytics","name":"level_start","data":{"level":"1"}}
///
/// A full file becomes "events.old.jsonl", replacing the one before it; when anything else stands there, it stays and
/// the full file's events are dropped. One that cannot be renamed now keeps its events and grows, up to twice its cap,
/// until it can be. Anything but a regular file of the player's in the file's own place is left
/// alone, and the events are dropped. Main thread only.
class EventJournal {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 512 * 1024;

  explicit EventJournal(const std::filesystem::path& folder, std::size_t max_bytes = kDefaultMaxBytes);

  void Record(std::string_view service, std::string_view name, JsonValue data = JsonValue::Object());
  /// The readable lines of the current file, oldest first; none when the file is larger than twice the cap.
  std::vector<JsonValue> Entries() const;

 private:
  void Open(bool fresh);
  void StartNewFile();

  std::filesystem::path path_;
  std::size_t max_bytes_;
  std::size_t bytes_ = 0;
  // Whether the file ends in a line cut short, which the next line must end first.
  bool cut_ = false;
  // Whether the full file could not be rotated at the last try, which is logged once.
  bool rotation_failing_ = false;
  Descriptor file_;
};

}  // namespace orvane
