#pragma once

namespace orvane {

/// The books event: its home panel, screens, schedule step, the board's phase and the give-up warning.
void RegisterBooks();

}  // namespace orvane
