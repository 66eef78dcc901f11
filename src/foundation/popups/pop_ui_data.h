#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace orvane {

/// A rule for a queued popup. The queue itself uses only the condition.
struct PopUIData {
  /// Why the popup queue is asked to advance.
  enum class Condistion { keep, login, game_back, game_win };

  std::string name;
  Condistion condistion = Condistion::keep;
  int order = 0;
  int important = 0;
  ORVANE_FIELDS(name, condistion, order, important)
};

struct PopUIConfigs {
  std::vector<PopUIData> list;
  ORVANE_FIELDS(list)
};

}  // namespace orvane
