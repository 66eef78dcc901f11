#pragma once

#include <compare>

#include "engine/core/geometry.h"

namespace orvane {

/// The distance between neighbouring cells, in board units.
inline constexpr float kCellSize = 80;

/// A place on the board, or a step between two: r counts columns from the left and c rows from the bottom.
struct Cell {
  int r = 0;
  int c = 0;

  constexpr Cell operator+(Cell step) const { return {r + step.r, c + step.c}; }
  constexpr Cell operator-(Cell step) const { return {r - step.r, c - step.c}; }
  constexpr Cell operator*(int steps) const { return {r * steps, c * steps}; }
  constexpr auto operator<=>(const Cell&) const = default;

  constexpr Cell left() const { return {r - 1, c}; }
  constexpr Cell right() const { return {r + 1, c}; }
  constexpr Cell above() const { return {r, c + 1}; }
  constexpr Cell below() const { return {r, c - 1}; }

  /// Events carry cells as vectors.
  Vec2 ToVec() const { return Vec2(r, c); }
  static Cell FromVec(Vec2 vector) { return {static_cast<int>(vector.x), static_cast<int>(vector.y)}; }
};

inline constexpr Cell kStepLeft{-1, 0};
inline constexpr Cell kStepRight{1, 0};
inline constexpr Cell kStepUp{0, 1};
inline constexpr Cell kStepDown{0, -1};

/// A swipe.
enum class Direction { Left = 1, Down = 2, Right = 3, Up = 4 };

constexpr Cell StepOf(Direction direction) {
  switch (direction) {
    case Direction::Left:
      return kStepLeft;
    case Direction::Down:
      return kStepDown;
    case Direction::Right:
      return kStepRight;
    case Direction::Up:
      return kStepUp;
  }
  return {};
}

/// The order in which a block of cells is walked. Rows always run from the left, and columns are taken from the left.
enum class Scan { kRowsUp, kRowsDown, kColumnsUp, kColumnsDown };

/// A rectangular block of cells, for range-based loops.
class CellRange {
 public:
  class Iterator {
   public:
    using value_type = Cell;
    using difference_type = int;

    Iterator() = default;
    Iterator(const CellRange* range, int index) : range_(range), index_(index) {}
    Cell operator*() const { return range_->At(index_); }
    Iterator& operator++() { return ++index_, *this; }
    Iterator operator++(int) { return {range_, index_++}; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const CellRange* range_ = nullptr;
    int index_ = 0;
  };

  constexpr CellRange(Cell bottom_left, int columns, int rows, Scan scan = Scan::kRowsUp)
      : first_(bottom_left), columns_(columns), rows_(rows), scan_(scan) {}
  /// The square that reaches `radius` cells from its centre. It may reach outside the board.
  static constexpr CellRange Around(Cell centre, int radius) {
    return {centre - Cell{radius, radius}, 2 * radius + 1, 2 * radius + 1};
  }
  /// The footprint of an object that is anchored at its top left cell, top row first.
  static constexpr CellRange Footprint(Cell top_left, int columns, int rows) {
    return {top_left - Cell{0, rows - 1}, columns, rows, Scan::kRowsDown};
  }

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, columns_ * rows_}; }

 private:
  constexpr Cell At(int index) const {
    const bool by_rows = scan_ == Scan::kRowsUp || scan_ == Scan::kRowsDown;
    const bool upwards = scan_ == Scan::kRowsUp || scan_ == Scan::kColumnsUp;
    const int row = by_rows ? index / columns_ : index % rows_;
    return {first_.r + (by_rows ? index % columns_ : index / rows_), first_.c + (upwards ? row : rows_ - 1 - row)};
  }

  Cell first_;
  int columns_;
  int rows_;
  Scan scan_;
};

}  // namespace orvane
