#pragma once

#include "engine/scene/built.h"

namespace orvane {

/// The two faces of a popup through which a level is given up: its question, and the warning that follows the first
/// tap when a win streak or a books score would be lost.
struct GiveUpPanels {
  Handle<Node> question;
  Handle<Node> warning;

  /// Turns to the warning if that is still due, and answers whether it did.
  bool WarnFirst() const;
};

/// Adds "panel1", empty, and "panel2", with the hidden warning.
GiveUpPanels AddGiveUpPanels(NodeRef paper);

/// Ends the win streak, drops the level's books score, and saves.
void ForfeitStakes();

}  // namespace orvane
