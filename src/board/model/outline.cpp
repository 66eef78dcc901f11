#include "board/model/outline.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

enum Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };

constexpr int kKeep = -1;

/// What a point's code becomes when the cell that has the point as its corner is cut away.
struct Cut {
  int code;
  std::array<int, 4> by_corner;
};

// Cells are cut row by row from the top left, so the orders that cannot occur have no entry.
constexpr Cut kCuts[] = {
    {1, {36, 25, 15, 6}},         {3, {42, kKeep, kKeep, kKeep}},  {4, {40, kKeep, kKeep, kKeep}},
    {5, {23, 77, 17, kKeep}},     {6, {24, 67, 7, kKeep}},         {7, {0, 12, 12, 12}},
    {11, {35, 26, 16, 5}},        {15, {57, 3, kKeep, kKeep}},     {16, {47, 4, kKeep, kKeep}},
    {17, {2, 10, kKeep, kKeep}},  {25, {37, kKeep, kKeep, kKeep}}, {26, {27, kKeep, kKeep, kKeep}},
    {27, {kKeep, kKeep, 40, 32}}, {37, {kKeep, kKeep, 42, 30}},    {47, {kKeep, 40, kKeep, 2}},
    {57, {kKeep, 42, kKeep, 0}},  {67, {30, 12, 12, 12}},          {77, {32, kKeep, 10, kKeep}},
};

/// The code of point `j` from the left and `i` from the top while every cell is covered. Neighbouring points take
/// mirrored or twin tiles, which gives the cells their chequer.
int FullCode(int j, int i, int w, int h) {
  const auto by_parity = [&](int odd, int even) { return (i + j) % 2 == 1 ? odd : even; };
  if (i == 0 && j == 0) return 10;
  if (i == 0) return j == w ? by_parity(0, 2) : by_parity(7, 17);
  if (j == 0) return i == h ? by_parity(30, 32) : by_parity(67, 77);
  if (i == h) return j == w ? by_parity(42, 40) : by_parity(37, 27);
  return j == w ? by_parity(57, 47) : by_parity(1, 11);
}

void CutAway(int& code, Corner corner) {
  const bool last_cell_there = code % 10 == 0 || code % 10 == 2;
  if (last_cell_there) {
    code = kBlankOutline;
    return;
  }
  const Cut* cut = std::ranges::find(kCuts, code, &Cut::code);
  if (cut != std::end(kCuts) && cut->by_corner[corner] != kKeep) code = cut->by_corner[corner];
}

}  // namespace

std::vector<int> OutlineCodes(const Grid<bool>& covered) {
  const int w = covered.width();
  const int h = covered.height();
  std::vector<int> codes;
  for (int i = 0; i <= h; ++i) {
    for (int j = 0; j <= w; ++j) codes.push_back(FullCode(j, i, w, h));
  }
  for (const Cell cell : covered.cells(Scan::kRowsDown)) {
    if (covered[cell]) continue;
    const int top_left = cell.r + (h - 1 - cell.c) * (w + 1);
    const int bottom_left = top_left + w + 1;
    CutAway(codes[top_left], kTopLeft);
    CutAway(codes[top_left + 1], kTopRight);
    CutAway(codes[bottom_left], kBottomLeft);
    CutAway(codes[bottom_left + 1], kBottomRight);
  }
  return codes;
}

std::vector<int> BoardOutlineCodes(const MapData& level) {
  Grid<bool> inside(level.width, level.height);
  for (const Cell cell : inside.cells()) inside[cell] = At(level.boradData, level.IndexOf(cell)) >= CellCode::kPlayable;
  return OutlineCodes(inside);
}

}  // namespace orvane
