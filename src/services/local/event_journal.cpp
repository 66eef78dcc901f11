#include "services/local/event_journal.h"

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/calendar.h"
#include "engine/core/log.h"

namespace orvane {
namespace {

constexpr const char* kOldName = "events.old.jsonl";

}  // namespace

EventJournal::EventJournal(const std::filesystem::path& folder, std::size_t max_bytes)
    : path_(folder / "events.jsonl"), max_bytes_(max_bytes) {
  Open(false);
}

void EventJournal::Record(std::string_view service, std::string_view name, JsonValue data) {
  if (!file_) return;
  auto entry = JsonValue::Object({{"time", Now().ToString()}, {"service", service}, {"name", name}});
  entry.Set("data", std::move(data));
  std::string line = entry.ToText() + '\n';
  if (bytes_ + line.size() > max_bytes_) StartNewFile();
  if (!file_) return;
  // A line cut short that could not be ended when the file was opened is ended with this one.
  if (cut_) line.insert(line.begin(), '\n');
  // A full file that cannot be rotated now keeps what it holds: past the most that is read of it, its new lines are
  // dropped.
  if (bytes_ + line.size() > 2 * max_bytes_) return;
  if (WriteAll(file_.get(), line)) {
    bytes_ += line.size();
    cut_ = false;
    return;
  }
  // A line cut short, as on a full disk, would take the next one with it.
  if (::ftruncate(file_.get(), static_cast<off_t>(bytes_)) != 0) {
    LogWarning("Cannot write {} ({}); events are dropped.", path_.string(), std::strerror(errno));
    file_ = {};
  }
}

std::vector<JsonValue> EventJournal::Entries() const {
  std::vector<JsonValue> entries;
  // The file passes its cap by one line at most, or up to twice the cap while it cannot be rotated, so a larger one was
  // not written here.
  std::istringstream file(ReadRegularFile(path_, 2 * max_bytes_).value_or(""));
  for (std::string line; std::getline(file, line);) {
    if (auto entry = JsonValue::Parse(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

void EventJournal::Open(bool fresh) {
  // The events carry the login identity. Also tightens a file that an earlier version made readable.
  OpenedFile opened = OpenRegular(path_, O_RDWR | O_APPEND | O_CREAT, true);
  if (opened.found != Found::kRegular) {
    LogWarning("Cannot write {} ({}); events are dropped.", path_.string(), opened.Problem());
    file_ = {};
    return;
  }
  file_ = std::move(opened.file);
  struct stat status{};
  if (fresh) ::ftruncate(file_.get(), 0);
  bytes_ = ::fstat(file_.get(), &status) == 0 ? status.st_size : 0;
  // A line that a killed game left cut short is ended, so that the first line of this run does not join it.
  char last = '\n';
  cut_ = bytes_ > 0 && ::pread(file_.get(), &last, 1, static_cast<off_t>(bytes_) - 1) == 1 && last != '\n';
  if (cut_ && WriteAll(file_.get(), "\n")) {
    ++bytes_;
    cut_ = false;
  }
}

void EventJournal::StartNewFile() {
  // What is not the player's file in the old one's place stays, and the full file's events are dropped within the cap.
  // A rename that fails only for now (no descriptor is left, the player may not rename it, the disk fails) loses
  // nothing: the file keeps its lines and grows, and is rotated at a later line.
  const Descriptor folder = OpenFolder(path_.parent_path());
  if (!folder || !ReplaceOwnFile(folder.get(), path_.filename().string(), kOldName)) {
    const int error = errno;
    if (error != EEXIST) {
      if (!std::exchange(rotation_failing_, true)) {
        LogWarning("Cannot rename the full {} to {} now ({}); it keeps its events and is renamed at a later one.",
                   path_.string(), kOldName, std::strerror(error));
      }
      return;
    }
    LogWarning("Cannot keep the full {} as {} ({}); its events are dropped.", path_.string(), kOldName,
               std::strerror(error));
  }
  rotation_failing_ = false;
  file_ = {};
  Open(true);
}

}  // namespace orvane
