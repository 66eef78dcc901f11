#pragma once

namespace orvane {

class Node;

/// The board scene: its controller, the board's layers and outlines, the level's panels and the popup roots.
void BuildGameScene(Node& root);
/// What stands in a masked hole.
void BuildHoleMask(Node& root);
/// The arrow on the lower edge of a cell through which chicks and monsters leave.
void BuildExitMark(Node& root);

}  // namespace orvane
