/*
 * Flips parts of the current board screen on and off, by the node's own state or, for the
 * background, by a kept flag.
 */
#include "tools/debug/editor_control.h"

#include "board/game_control.h"
#include "board/scene/map_ground.h"
#include "engine/scene/scene.h"

namespace orvane {
namespace {

void Toggle(NodeRef node) { node->SetActive(!node->active()); }

}  // namespace

void EditorControl::OnTargetEvent() { Toggle(GameControl::Current().m_targetBg->parent()); }

void EditorControl::OnSettingEvent() { Toggle(GameControl::Current().m_toolBg); }

void EditorControl::OnHideBgEvent() {
  // The flag is the state applied below: true shows the background, false hides it.
  isHideBg = !isHideBg;
  SceneRoot().Child("Canvas/bg").SetActive(isHideBg);
}

void EditorControl::OnHideBoradEvent() { Toggle(GameControl::Current().m_mapGround); }

}  // namespace orvane
