#pragma once

namespace orvane {

/// The merge event: its board, shop and popups, its home button and its steps in the home schedule and the win
/// popups. RegisterMergeShared comes first.
void RegisterMergeBoard();

}  // namespace orvane
