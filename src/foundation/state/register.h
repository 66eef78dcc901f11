#pragma once

namespace orvane {

/// Opens the data folder, makes keyed labels follow the language, and exposes Global, the preferences and the
/// foundation's save files to LiveState. It comes before every other Register call. Throws DataFolderError.
void RegisterFoundationState();

}  // namespace orvane
