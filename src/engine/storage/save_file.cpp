/*
 * Passes a record between its owner and Storage under one file name: reads parse the bytes and
 * offer the value to the caller, writes hand over an encoder to run later.
 */
#include "engine/storage/save_file.h"

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace orvane {

void ReadNegativeCountsAsZero(std::string_view file, std::initializer_list<NeverNegative> counts) {
  for (const auto& [name, count] : counts) {
    if (*count >= 0) continue;
    // Warns before the reset, while the old value can still be named: -3 is logged, then becomes
    // 0.
    LogWarning("{} holds {} of {}, which cannot be; it is read as 0", file, *count, name);
    *count = 0;
  }
}

bool SaveFileBase::Exists() const { return Storage::Instance().Exists(name_); }
void SaveFileBase::Save(std::string_view success_line) { Storage::Instance().Write(name_, Encoder(), success_line); }
void SaveFileBase::SaveWithNext() { Storage::Instance().WriteWithNext(name_, Encoder()); }
void SaveFileBase::Delete() { Storage::Instance().Remove(name_); }

bool SaveFileBase::ReadFile(const std::function<bool(const JsonValue&)>& accept) const {
  return Storage::Instance().Load(name_, [&](std::string_view bytes) {
    const auto json = format_ == SaveFormat::kCbor ? JsonValue::ParseCbor(bytes) : JsonValue::Parse(bytes);
    return json && accept(*json);
  });
}

std::function<std::string()> SaveFileBase::Encoder() {
  // Encodes only when called, so changes made to the record between Save() and the write are
  // stored too.
  return [snapshot = LateSnapshot(), format = format_] {
    return format == SaveFormat::kCbor ? snapshot().ToCbor() : snapshot().ToText();
  };
}

}  // namespace orvane
