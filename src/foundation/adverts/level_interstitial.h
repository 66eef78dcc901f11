#pragma once

namespace orvane {

/// At the end of a level, won or lost: shows an interstitial if the gates are open and it is this level's turn.
void ShowInterstitialIfDue();

}  // namespace orvane
