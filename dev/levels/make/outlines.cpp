/*
 * Draws a board as rows of letters, from the top down, by combining a random size, top, bottom and
 * sometimes an inset. Each part describes only the half from the edge to the middle, and LetterOf
 * mirrors it. The inset is written first, so the cuts at top and bottom go over it.
 */
#include "dev/levels/make/outlines.h"

#include "board/model/obstacle_codes.h"

namespace orvane {
namespace {

// Columns, then rows. A size that is listed more often is drawn more often.
constexpr BlockSize kSizes[] = {{9, 9}, {9, 9}, {9, 9}, {9, 9},  {9, 9}, {9, 10}, {9, 10}, {9, 11},
                                {9, 8}, {8, 9}, {8, 9}, {8, 10}, {8, 8}, {7, 9},  {7, 10}};
constexpr float kInsetChance = 0.45f;
constexpr char kCell = '.';
constexpr char kGap = ':';
constexpr char kMaskedHole = '^';

/// A narrower board leaves out the columns just beside the middle one.
char LetterOf(const std::string& half, int column, int width) {
  // With a half of five letters, width 9 uses all of them, width 8 drops the last, and width 7
  // takes letters 0 to 2 and then the last for its middle column.
  const int from_edge = std::min(column, width - 1 - column);
  return 2 * from_edge + 1 == width ? half.back() : At(half, from_edge);
}

}  // namespace

std::vector<std::string> DrawOutline(const OutlineParts& parts, Random& random, bool plain) {
  const auto [width, height] = random.Pick(kSizes);
  const std::string& top = random.Pick(parts.tops);
  const std::string& bottom = random.Pick(parts.bottoms);
  std::vector<std::string> inset;
  if (!plain && random.Chance(kInsetChance)) inset = random.Pick(parts.insets);

  std::vector<std::string> rows(height, std::string(width, kCell));
  const int inset_top = (height - static_cast<int>(inset.size())) / 2;
  for (int column = 0; column < width; ++column) {
    // An inset taller than the board has a negative top, so the loop starts at row 0 and its outer
    // rows are cut off. An empty inset ends the loop at once.
    for (int row = std::max(inset_top, 0); row < height && row - inset_top < std::ssize(inset); ++row) {
      rows[row][column] = LetterOf(inset[row - inset_top], column, width);
    }
    // The digit is the number of cells cut from this column: '2' marks the first two rows.
    for (int row = 0; row < LetterOf(top, column, width) - '0'; ++row) rows[row][column] = kMaskedHole;
    for (int row = 0; row < LetterOf(bottom, column, width) - '0'; ++row) rows[height - 1 - row][column] = kGap;
  }
  return rows;
}

}  // namespace orvane
