#include "board/effects/rocket_and_tnt_ctrl.h"

#include "engine/animation/rig.h"
#include "engine/tween/tween.h"

namespace orvane {
namespace {

constexpr double kSwingTime = 0.2;
constexpr float kSwingReach = 110;
constexpr float kSwingTilt = 10;
constexpr double kPullInTime = 0.25;

}  // namespace

void RocketAndTntCtrl::SetEffect(SpecialType effect) {
  const bool upright = effect == SpecialType::Col_Clear;
  rocketObj->node().Child("body").SetRotation(upright ? 90 : 0);
  rocketObj->Loop(upright ? "V_Fall_Loop" : "H_Fall_Loop");
}

void RocketAndTntCtrl::FlyAction() {
  const Handle<Node> rocket = rocketObj->node();
  const Tween swing = Sequence(this);
  for (const float side : {1.f, -1.f}) {
    swing.Append(MoveXTo(rocket, side * kSwingReach, kSwingTime).With(Ease::kLinear))
        .Join(RotateTo(rocket, side * kSwingTilt, kSwingTime))
        .Call([rocket, side] { side > 0 ? rocket->SendToBack() : rocket->BringToFront(); });
  }
  // It swings out behind the TNT and back in front of it, and is pulled in still in front.
  swing.Append(MoveXTo(rocket, 0, kPullInTime).With(Ease::kInBack));
}

}  // namespace orvane
