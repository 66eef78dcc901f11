/*
 * Turns separated text into a TextGrid by cutting it into lines and the lines into fields. Quotes
 * have no special meaning, so a separator inside them still splits the field.
 */
#include "merge/shared/data_table_parser.h"

#include <algorithm>
#include <charconv>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"

namespace orvane {
namespace {

// Keeps empty pieces: "a,,b" gives three, "a," gives two and an empty text gives one. The pieces
// are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0;; ++start) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    if (end == text.size()) return pieces;
    start = end;
  }
}

std::string_view Trimmed(std::string_view text) {
  // The carriage return is in the set, so lines that end in CR LF leave none in their last field.
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::optional<TextGrid> DataTableParser::ParseCSV(std::string_view filePath, char separator) {
  try {
    const auto usable = [&](std::string_view text) { return ParseText(text, separator).has_value(); };
    if (const auto text = Catalog::Instance().FindText(filePath, usable)) return ParseText(*text, separator);
    LogError("数据表文件不存在: {}", filePath);
  } catch (const std::exception& error) {
    LogError("解析数据表失败: {}", error.what());
  }
  return {};
}

std::optional<TextGrid> DataTableParser::ParseText(std::string_view text, char separator) {
  const auto lines = Split(text, '\n');
  if (lines.size() < 2) {
    LogWarning("CSV文件数据不足");
    return {};
  }
  // For "a,b" over "c,d,e" the grid is 2 by 2: a lands at (0, 1), c at (0, 0), and e is dropped by
  // Set.
  TextGrid grid(1 + static_cast<int>(std::ranges::count(lines.front(), separator)), static_cast<int>(lines.size()));
  int y = grid.height();
  for (const std::string_view line : lines) {
    --y;
    int x = 0;
    for (const std::string_view field : Split(line, separator)) grid.Set(x++, y, Trimmed(field));
  }
  return grid;
}

// "-3" is accepted, while "", "+5", " 7", "12a" and numbers too large for int give nothing.
std::optional<int> WholeNumberIn(std::string_view field) {
  int number = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace orvane
