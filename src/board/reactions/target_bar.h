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
/// Leaves only the first slot, in the middle, with the coins that the level has earned.
void ShowCoinCounter(GameControl& board);
/// Writes a slot's number, in place of its check mark if that was shown.
void ShowSlotCount(GameControl& board, int slot, int count);
/// Replaces a slot's number with its check mark.
void DaGouAction(GameControl& board, int slot);
/// Makes a slot's icon flinch, as something lands on it.
void BumpSlot(GameControl& board, int slot);

}  // namespace orvane
