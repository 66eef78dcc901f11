#pragma once

#include "engine/scene/node.h"

namespace orvane {

class GameControl;

/// The room that the target bar needs, in the panels' units.
inline constexpr Vec2 kTargetBarSize{330, 120};

/// Builds the four slots, hidden, centred on `parent`, and hands them to the board.
void BuildTargetBar(GameControl& board, NodeRef parent);
/// Shows a slot with icon and count for each of the board's targets, spaced for their number.
void ShowTargets(GameControl& board);

}  // namespace orvane
