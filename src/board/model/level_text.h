#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/map_data.h"

namespace orvane {

/// The most bytes of a level's text: three times a board of the largest size with an entry of every list in every cell
/// (some 80 KB), and forty times the largest level shipped. A text decodes into up to about a hundred bytes of memory
/// for each byte, so a larger one is refused before it is parsed.
inline constexpr std::size_t kMaxLevelBytes = 256 * 1024;

/// The level that a file's text describes. A text larger than kMaxLevelBytes, a text that is not a level, a board
/// larger than kWidestBoard by kHighestBoard, a level without moves, or code arrays too short for the board give
/// nothing; targets and creators that the game cannot use are dropped. Both log an error that names `file`.
std::optional<MapData> ParseLevel(std::string_view text, std::string_view file);
std::string LevelToText(const MapData& level);

/// The whole number in an entry's `specified` text; nothing for any other text, the empty one included.
std::optional<int> ParseEntryNumber(std::string_view text);
/// What a choice number offers: those of its last four digits that are not 0, the highest place first.
std::vector<int> ChoiceDigits(int number);

}  // namespace orvane
