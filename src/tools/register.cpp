/*
 * Enters the tools' scene, screens and layout in the catalog and hooks two additions into other
 * scenes. The home scene gets a version label through the list of furnishings, and a listener for
 * loaded scenes adds the debug menu and editor control to the board. That listener depends on the
 * debug flag, which the debug menu's own catalog entry switches on.
 */
#include "tools/register.h"

#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/state/global.h"
#include "home/scene/home_features.h"
#include "tools/debug/readout_panels.h"
#include "tools/debug/test_device.h"
#include "tools/debug/test_mode.h"
#include "tools/editor/editer_scene.h"
#include "tools/editor/message_box.h"

namespace orvane {
namespace {

constexpr std::string_view kDebugMenuPath = "tools/TestMode";

void AddVersionLabel(const HomeSpots& spots) {
  const auto version = kit::Text(spots.tabs, "version", TextStyle{.size = 20, .color = kWhite.WithAlpha(0.4f)}.Right());
  version.Anchor(anchor::kBottom).At(430, 18).Size(200, 26).node().SetLaidOut(false);
  version.node().Add<TestDiviceCtls>();
}

// The flag is read only as a scene loads, so setting it on a board that already stands adds
// nothing until the next load.
void AddBoardTools(const std::string& scene) {
  if (scene != "GameScene" || !Global().isDebug) return;
  Spawn(kDebugMenuPath, SceneRoot().FindDeep("blackLayer"));
  Build(SceneRoot().Child("Canvas"), "EditorControl", BuildEditorControl)
      .SetSiblingIndex(Global().UIRoot->sibling_index());
}

}  // namespace

void RegisterTools() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddScene(EditerScene::kScene, BuildEditorScene);
  catalog.AddScreen(MessageBox::kPath, BuildMessageBox,
                    [] { OpenPopup<MessageBox>(MessageBox::kPath).Init({}, "保存关卡 12"); });
  catalog.AddScreen(kDebugMenuPath, BuildTestMode, [] {
    // The flag stays set after the menu closes, so later boards get the tools too.
    Global().isDebug = true;
    OpenPopup(kDebugMenuPath);
  });
  catalog.AddScreen(kRecordPanelPath, BuildRecordPanel);
  catalog.AddScreen(kAdSwitchPanelPath, BuildTestAdSwitchPanel);
  // The settings popup lays this over its version text.
  catalog.AddLayout("tools/DebugTap", [](Node& root) { Built(root).Fill()->Add<TestDiviceOpenCtls>(); });
  HomeFeatures::Instance().furnishings.push_back(AddVersionLabel);
  OnSceneLoaded().Add(AppOwner(), AddBoardTools);
}

}  // namespace orvane
