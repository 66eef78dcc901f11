#include "services/local/event_journal.h"

#include <string>
#include <system_error>

#include "engine/core/calendar.h"
#include "engine/core/log.h"

namespace orvane {

EventJournal::EventJournal(const std::filesystem::path& folder, std::size_t max_bytes)
    : path_(folder / "events.jsonl"), max_bytes_(max_bytes) {
  Open(std::ios::app);
}

void EventJournal::Record(std::string_view service, std::string_view name, JsonValue data) {
  if (!file_.is_open()) return;
  auto entry = JsonValue::Object({{"time", Now().ToString()}, {"service", service}, {"name", name}});
  entry.Set("data", std::move(data));
  const std::string line = entry.ToText() + '\n';
  if (bytes_ + line.size() > max_bytes_) StartNewFile();
  file_ << line << std::flush;
  bytes_ += line.size();
}

std::vector<JsonValue> EventJournal::Entries() const {
  std::vector<JsonValue> entries;
  std::ifstream file(path_);
  for (std::string line; std::getline(file, line);) {
    if (auto entry = JsonValue::Parse(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

void EventJournal::Open(std::ios::openmode mode) {
  file_.open(path_, mode);
  if (!file_) LogWarning("Cannot write {}; events are dropped.", path_.string());
  std::error_code error;
  // The events carry the login identity. Also tightens a file that an earlier version made readable.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
  const auto size = std::filesystem::file_size(path_, error);
  bytes_ = error ? 0 : size;
}

void EventJournal::StartNewFile() {
  file_.close();
  // Should the rename fail, the old lines are lost, and the cap still holds.
  std::error_code ignored;
  std::filesystem::rename(path_, path_.parent_path() / "events.old.jsonl", ignored);
  Open(std::ios::trunc);
}

}  // namespace orvane
