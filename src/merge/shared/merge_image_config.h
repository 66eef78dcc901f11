#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace orvane {

/// The pictures of one chain of items, from level 1 up. Loaded with Table<MergeImageConfig>(path).
struct MergeImageConfig {
  std::vector<std::string> sprites;
  ORVANE_FIELDS(sprites)
};

}  // namespace orvane
