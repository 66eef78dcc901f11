#pragma once

#include <vector>

#include "board/model/cell.h"
#include "engine/core/fault.h"

namespace orvane {

/// One value for each cell. A cell outside the grid is a fault.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height, const T& value = {}) { Reset(width, height, value); }

  void Reset(int width, int height, const T& value = {}) {
    width_ = width;
    height_ = height;
    slots_.assign(width * height, Slot{value});
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(Cell cell) const { return cell.r >= 0 && cell.r < width_ && cell.c >= 0 && cell.c < height_; }
  CellRange cells(Scan scan = Scan::kRowsUp) const { return {{}, width_, height_, scan}; }

  T& operator[](Cell cell) { return slots_[IndexOf(cell)].value; }
  const T& operator[](Cell cell) const { return slots_[IndexOf(cell)].value; }
  /// For a look at a neighbour that may lie outside.
  T ValueOr(Cell cell, const T& outside = {}) const { return Contains(cell) ? (*this)[cell] : outside; }

 private:
  // Wrapped, so that a grid of bool hands out real references.
  struct Slot {
    T value;
  };

  int IndexOf(Cell cell) const {
    if (!Contains(cell)) Fail("cell ({}, {}) is outside a grid of {} x {}", cell.r, cell.c, width_, height_);
    return cell.c * width_ + cell.r;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Slot> slots_;
};

}  // namespace orvane
