#pragma once

namespace orvane {

/// The decoration game: its rooms, view, popups and home buttons.
void RegisterDecor();

}  // namespace orvane
