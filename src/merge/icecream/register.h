#pragma once

namespace orvane {

/// The ice-cream merge event: its board, track and popups, its home button and its share of won levels.
void RegisterIceCreamMerge();

}  // namespace orvane
