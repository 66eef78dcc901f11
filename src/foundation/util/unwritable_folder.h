#pragma once

namespace orvane {

/// From now on, the first file of the run that the data folder does not take brings up a toast, once, which tells the
/// player that progress will not be kept and names the folder. It waits for a screen to show on.
void WatchForUnwritableDataFolder();

}  // namespace orvane
