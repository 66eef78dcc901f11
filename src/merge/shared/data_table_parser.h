#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// The fields of a text table, addressed as a board sees them: x from the left and y from the bottom line.
class TextGrid {
 public:
  TextGrid(int width, int height) : width_(width), height_(height), fields_(static_cast<size_t>(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  /// Empty outside the grid, so that a table which is too short reads as empty cells.
  std::string_view At(int x, int y) const { return Contains(x, y) ? fields_[y * width_ + x] : std::string_view(); }
  /// A field outside the grid is dropped.
  void Set(int x, int y, std::string_view field) {
    if (Contains(x, y)) fields_[y * width_ + x] = field;
  }

 private:
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  int width_;
  int height_;
  std::vector<std::string> fields_;
};

/// Reads the separated texts that lay out the merge boards. The first line sets the width and is the top row. A final
/// line feed counts as one more, empty, line.
namespace DataTableParser {

/// The text at a catalog path. Nothing, with a line in the log, when it is missing or has a single line.
std::optional<TextGrid> ParseCSV(std::string_view filePath, char separator);
std::optional<TextGrid> ParseText(std::string_view text, char separator);

}  // namespace DataTableParser

/// Nothing unless the whole field is a decimal number.
std::optional<int> WholeNumberIn(std::string_view field);

}  // namespace orvane
