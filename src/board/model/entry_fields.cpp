/*
 * Cuts a text at its colons, reads each field with ParseEntryNumber, and discards the numbers
 * already read when one field fails.
 */
#include "board/model/entry_fields.h"

#include "board/model/level_text.h"

namespace orvane {

std::vector<int> ParseColonNumbers(std::string_view text) {
  std::vector<int> numbers;
  while (true) {
    const size_t colon = text.find(':');
    const std::optional<int> number = ParseEntryNumber(text.substr(0, colon));
    if (!number) return {};
    numbers.push_back(*number);
    if (colon == std::string_view::npos) return numbers;
    // After "3:" an empty text is left, so a trailing colon gives an empty result.
    text.remove_prefix(colon + 1);
  }
}

}  // namespace orvane
