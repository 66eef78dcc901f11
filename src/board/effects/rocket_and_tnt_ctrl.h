#pragma once

#include "board/model/piece_codes.h"
#include "engine/scene/node.h"

namespace orvane {

class Rig;

/// The rocket that swings around a TNT while the two charge. Its creator destroys it.
class RocketAndTntCtrl : public Component {
 public:
  explicit RocketAndTntCtrl(Handle<Rig> rocket) : rocketObj(std::move(rocket)) {}

  /// Shows the rocket upright for Col_Clear, and otherwise level.
  void SetEffect(SpecialType effect);

 private:
  void OnStarted() override { FlyAction(); }
  /// Out in front of the TNT, back behind it, and then into it.
  void FlyAction();

  Handle<Rig> rocketObj;
};

}  // namespace orvane
