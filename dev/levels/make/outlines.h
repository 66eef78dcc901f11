#pragma once

#include <string>
#include <vector>

#include "dev/levels/make/curriculum.h"
#include "engine/core/random.h"

namespace orvane {

/// The rows of a symmetric board, for a LevelDraft. A `plain` one has no holes. Not every one can be filled.
std::vector<std::string> DrawOutline(const OutlineParts& parts, Random& random, bool plain);

}  // namespace orvane
