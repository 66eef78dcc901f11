#pragma once

#include <functional>

#include "foundation/state/singletons.h"

namespace orvane {

class Node;

/// Lets the sticker album open the card packs that a reward list holds.
struct CardPackHook : BaseSingelton<CardPackHook> {
  /// Shows the opening of pack 1 to 6 under `parent`, and calls `on_closed` when the player is through.
  std::function<void(Node& parent, int pack, Callback on_closed)> open = [](Node&, int, const Callback& on_closed) {
    if (on_closed) on_closed();
  };
};

}  // namespace orvane
