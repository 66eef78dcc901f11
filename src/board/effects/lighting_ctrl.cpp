/*
 * Spawns the counter on a UI root and writes the number into its label.
 */
#include "board/effects/lighting_ctrl.h"

#include "board/board_hooks.h"
#include "engine/scene/scene.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {

Handle<LightingCtrl> LightingCtrl::ShowDuringDuel(const Node& place) {
  if (!BoardHooks::Instance().duel_running()) return {};
  auto& counter = Spawn<LightingCtrl>("UI/BoxingDuel/lighting", Global().UIRoot2);
  // The counter has another parent than `place`, so the position is passed on in canvas units.
  counter.node().SetCanvasPosition(place.canvas_position());
  Utils::PopScale(counter);
  return counter;
}

void LightingCtrl::SetNum(int num) { numText->SetText("+" + std::to_string(num)); }

}  // namespace orvane
