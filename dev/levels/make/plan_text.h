#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// One statement of a table under content/campaign: a line of words, and the indented lines below it.
struct PlanLine {
  std::vector<std::string> words;
  std::vector<std::string> rows;

  /// A missing word, or one that is no number, is a fault.
  const std::string& Word(int index) const;
  int Number(int index) const;
  int size() const { return static_cast<int>(words.size()); }
};

/// Blank lines, and those that start with "#", are passed over.
std::vector<PlanLine> ParsePlan(std::string_view text);

}  // namespace orvane
