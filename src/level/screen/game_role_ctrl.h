#pragma once

#include "engine/animation/rig.h"
#include "engine/scene/built.h"

namespace orvane {

/// The fox in the top panel, who idles, cheers or mourns.
class GameRoleCtrl : public Component {
 public:
  explicit GameRoleCtrl(Handle<Rig> rig) : roleSkel(std::move(rig)) {}

  void PlayIdle() { roleSkel->Loop("idle"); }
  void PlayWin() { PlayThenLoop("win", "win_idle"); }
  void PlayLose() { PlayThenLoop("lose", "lose_idle"); }
  /// The moves have been set to five, which the fox takes calmly.
  void Play5Step() {}

  const Handle<Rig> roleSkel;

 private:
  void OnStarted() override { PlayIdle(); }
  void PlayThenLoop(std::string_view first, std::string_view loop) {
    roleSkel->Play(first);
    roleSkel->QueueLoop(loop);
  }
};

/// The fox in his round frame, 164 across.
Built<GameRoleCtrl> BuildMascot(NodeRef parent);

}  // namespace orvane
