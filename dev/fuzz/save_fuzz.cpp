// Save bytes, as the game reads them: CBOR or JSON text, then the records of the main save and the player's profile.

#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/app.h"
#include "engine/storage/json_value.h"
#include "engine/storage/record.h"
#include "foundation/save/save_data.h"
#include "foundation/team/user_config.h"

namespace orvane {
namespace {

template <class Record>
void ReadAndWriteBack(const JsonValue& json) {
  Record record{};
  if (!FromJson(json, record)) return;
  // What was read must be written and read again to the same record.
  const JsonValue written = ToJson(record);
  Record again{};
  if (!FromJson(written, again) || ToJson(again).ToCbor() != written.ToCbor()) std::abort();
}

void ReadAll(const JsonValue& json) {
  ReadAndWriteBack<SaveData>(json);
  ReadAndWriteBack<UserConfig>(json);
  // Compared as bytes, where a NaN equals itself.
  const std::string bytes = json.ToCbor();
  const std::optional<JsonValue> decoded = JsonValue::ParseCbor(bytes);
  if (!decoded || decoded->ToCbor() != bytes) std::abort();
}

}  // namespace
}  // namespace orvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The records' defaults read the device and the calendar, which a running game owns.
  static const orvane::TemporaryFolder folder("orvane-fuzz");
  static orvane::App app(orvane::AppOptions{.data_folder = folder.path(), .content_folder = "build/release/content"});
  orvane::SetLogLevel(orvane::LogLevel::kSilent);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto cbor = orvane::JsonValue::ParseCbor(bytes)) orvane::ReadAll(*cbor);
  if (const auto text = orvane::JsonValue::Parse(bytes)) orvane::ReadAll(*text);
  return 0;
}
