#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace orvane {

/// For a scene's layout, after all else: adds "UIRoot", "UIRoot2" and "UIRoot3" and makes them the game's popup roots.
void AddPopupRoots(NodeRef canvas);

/// Spawns a popup under the first popup root.
Node& OpenPopup(std::string_view path);

template <class Behaviour>
Behaviour& OpenPopup(std::string_view path) {
  return OpenPopup(path).Get<Behaviour>();
}

}  // namespace orvane
