#pragma once

namespace orvane {

/// The popups before and after a level, the booster popups and the win streak; and the hooks by which they are opened.
void RegisterLevelPopups();

}  // namespace orvane
