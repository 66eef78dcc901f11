#pragma once

#include "engine/storage/record.h"

namespace orvane {

/// A pair of whole numbers that can be saved, such as a cell of the merge board.
struct Vector2IntNew {
  int x = 0;
  int y = 0;

  bool operator==(const Vector2IntNew&) const = default;
  ORVANE_FIELDS(x, y)
};

}  // namespace orvane
