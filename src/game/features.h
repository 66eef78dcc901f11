#pragma once

namespace orvane {

/// Adds every feature's screens, popups and hooks to the running app.
void RegisterFeatures();

}  // namespace orvane
