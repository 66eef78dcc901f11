#pragma once

#include "board/game_control.h"
#include "engine/core/singleton.h"

namespace orvane {

/// The base of the twelve rule objects. Each lives for the whole run and is pointed at the new board at every level
/// start. Its timers, tweens and tasks belong to the scene: they outlive any piece, and never reach the next level.
template <class T>
class AlgorithmBase : public Singleton<T> {
 public:
  /// A rule with state of its own hides this with an Init that calls it.
  void Init(GameControl& control) { gameControl = control; }

  /// Using a rule after its level has ended is a fault.
  GameControl& board() const { return *gameControl; }
  Vec2 GetPoint(Cell cell) const { return board().GetPoint(cell); }
  bool CheckAvail(Cell cell) const { return board().CheckAvail(cell); }

  Object& lifetime() override { return SceneOwner(); }

  Handle<GameControl> gameControl;
};

}  // namespace orvane
