#pragma once

#include <concepts>
#include <cstring>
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

  /// For a grid of flags: calls `visit` with each cell whose flag is set, in storage order. It leaps over runs of
  /// unset flags, so that a grid with none set costs one short search.
  template <class Visit>
    requires std::same_as<T, bool>
  void ForEachSet(Visit&& visit) const {
    for (size_t index = FirstSetFrom(0); index < slots_.size(); index = FirstSetFrom(index + 1)) {
      visit(Cell{static_cast<int>(index) % width_, static_cast<int>(index) / width_});
    }
  }

 private:
  // Wrapped, so that a grid of bool hands out real references.
  struct Slot {
    T value;
  };

  size_t FirstSetFrom(size_t start) const {
    static_assert(sizeof(Slot) == 1, "a flag is one byte, 1 when set");
    const auto* flags = reinterpret_cast<const unsigned char*>(slots_.data());
    const void* found = start < slots_.size() ? std::memchr(flags + start, 1, slots_.size() - start) : nullptr;
    return found ? static_cast<size_t>(static_cast<const unsigned char*>(found) - flags) : slots_.size();
  }

  int IndexOf(Cell cell) const {
    if (!Contains(cell)) Fail("cell ({}, {}) is outside a grid of {} x {}", cell.r, cell.c, width_, height_);
    return cell.c * width_ + cell.r;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Slot> slots_;
};

}  // namespace orvane
