#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "foundation/state/singletons.h"

namespace orvane {

/// Lets the sticker album open the card packs that a reward list holds.
struct CardPackHook : BaseSingelton<CardPackHook> {
  /// Shows the opening of pack 1 to 6 under `parent`, and calls `on_closed` when the player is through. Answers the
  /// popup, which may also go without the player, with its scene.
  std::function<Handle<Node>(Node& parent, int pack, Callback on_closed)> open =
      [](Node&, int, const Callback& on_closed) -> Handle<Node> {
    if (on_closed) on_closed();
    return {};
  };
};

}  // namespace orvane
