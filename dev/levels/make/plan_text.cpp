/*
 * Splits a plan into statements of words with the rows drawn below them, and gives checked access
 * to the words. The words are copied, so the lines outlive the text.
 */
#include "dev/levels/make/plan_text.h"

#include <iterator>
#include <sstream>

#include "board/model/level_text.h"
#include "engine/core/fault.h"

namespace orvane {

const std::string& PlanLine::Word(int index) const {
  if (index >= size()) Fail("\"{}\" ends too soon", fmt::join(words, " "));
  return words[index];
}

int PlanLine::Number(int index) const {
  const std::optional<int> number = ParseEntryNumber(Word(index));
  if (!number) Fail("\"{}\" has \"{}\" in place of a number", fmt::join(words, " "), Word(index));
  return *number;
}

std::vector<PlanLine> ParsePlan(std::string_view text) {
  std::vector<PlanLine> lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) {
    std::istringstream line_stream(line);
    std::vector<std::string> words(std::istream_iterator<std::string>(line_stream), {});
    if (words.empty() || line.starts_with('#')) continue;
    // Only the first word of an indented line is kept as its row, so a row cannot hold spaces. A
    // "#" after the indent is a row, not a remark. An indented line before any statement becomes a
    // statement itself.
    if (line.starts_with(' ') && !lines.empty()) {
      lines.back().rows.push_back(words[0]);
    } else {
      lines.push_back({std::move(words)});
    }
  }
  return lines;
}

}  // namespace orvane
