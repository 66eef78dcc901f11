// Level file text, as the level loader reads it. A level that reads is written and must read again the same.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/model/level_text.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  SetLogLevel(LogLevel::kSilent);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ParseEntryNumber(text);
  if (const auto number = ParseEntryNumber(text)) ChoiceDigits(*number);
  const std::optional<MapData> level = ParseLevel(text, "fuzz.json");
  if (!level) return 0;
  const std::string written = LevelToText(*level);
  const std::optional<MapData> again = ParseLevel(written, "fuzz.json");
  if (!again || LevelToText(*again) != written) std::abort();
  return 0;
}
