#pragma once

#include <vector>

#include "engine/storage/record.h"

namespace orvane {

/// A difficulty table that the remote configuration can carry. The difficulty assist does not consult it.
struct DynamicConfig {
  std::vector<JsonValue> dynamic;

  ORVANE_FIELDS(dynamic)
};

}  // namespace orvane
