#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"

namespace orvane {

/// Keeps a room's character alive: plays one of its clips after another, for ever.
class RoomCharacter : public Component {
 public:
  /// The clips of the rig on the same node, in the order by which NextIndex counts them.
  explicit RoomCharacter(std::vector<std::string> clip_names) : animationNames(std::move(clip_names)) {}

  /// The clip that follows the one at `current`.
  virtual int NextIndex(int current) const = 0;

 private:
  void OnStarted() override;
  void PlayClip(int next);

  Handle<Rig> roleSkeleton;
  std::vector<std::string> animationNames;
  int index = 1;
};

/// Lingers on its first clip and now and then plays the second; reversed, it lingers on the second.
class RoleAniCtrl : public RoomCharacter {
 public:
  RoleAniCtrl(std::vector<std::string> clip_names, bool reverse)
      : RoomCharacter(std::move(clip_names)), isReverse(reverse) {}

  int NextIndex(int current) const override;

 private:
  bool isReverse;
};

/// The bowler: waits, bowls, and cheers for a while.
class BaolingQiuAniCtrl : public RoomCharacter {
 public:
  using RoomCharacter::RoomCharacter;

  int NextIndex(int current) const override;
};

/// Gives a built prop the clips and the script of the character that `motion` names. False when it names none.
bool AddRoomCharacter(Node& figure, std::string_view motion);

}  // namespace orvane
