/*
 * Creates three filling groups on a scene's canvas, records them in the global state, and spawns
 * popups by layout path under the first.
 */
#include "foundation/popups/popup_roots.h"

#include "engine/scene/built.h"
#include "foundation/state/global.h"

namespace orvane {

void AddPopupRoots(NodeRef canvas) {
  Global().UIRoot = Group(canvas, "UIRoot").Fill();
  Global().UIRoot2 = Group(canvas, "UIRoot2").Fill();
  Global().UIRoot3 = Group(canvas, "UIRoot3").Fill();
}

Node& OpenPopup(std::string_view path) { return Spawn(path, Global().UIRoot); }

}  // namespace orvane
