#pragma once

namespace orvane {

/// The scale at which something designed for a 1:2 screen fits a narrower one; 1 on all others.
float ScreenFitScale();

/// The same for something designed for 9:16, so 0.89 on a 1:2 screen.
float WideScreenFitScale();

}  // namespace orvane
