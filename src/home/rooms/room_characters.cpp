/*
 * Gives characters their clips and the rule for what plays next. AddRoomCharacter puts a
 * controller and a rig on the figure; once started, the controller plays clip 0, and the end of
 * each clip asks NextIndex for the following one. The clip names given to a controller must match
 * those defined on the rig, and their order must suit its NextIndex.
 */
#include "home/rooms/room_characters.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace orvane {
namespace {

constexpr const char* kPose = "body/pose";

/// Two hops ahead and two back, with the shadow following.
Clip Frolic() {
  // Key times are shares of the 2.2 s clip. Hops start at 0, 0.2, 0.6 and 0.8, so the figure
  // stands still from 0.4 to 0.6, while `way` holds at 70.
  const std::vector<Keyframe> way{{0, 0}, {0.4f, 70}, {0.6f, 70}, {1, 0}};
  std::vector<Keyframe> hops{{0, 0}};
  for (const float start : {0.f, 0.2f, 0.6f, 0.8f}) {
    hops.insert(hops.end(), {{start, 0}, {start + 0.1f, 34, Ease::kOutQuad}, {start + 0.2f, 0, Ease::kInQuad}});
  }
  // The shadow shares the X track but not the hops, so it stays on the floor.
  return Clip{2.2, {{kPose, Channel::kX, way}, {"shadow", Channel::kX, way}, {kPose, Channel::kY, hops}}} +
         clips::Sway(kPose, 4);
}

/// Leans back, and lunges.
Clip Bowl() {
  // Of 1.6 s, the lean back ends at 0.64 s and the lunge at 0.88 s; the rest is the return. The
  // rotation keys use the same times to stay in step.
  const std::vector<Keyframe> way{{0, 0}, {0.4f, -30}, {0.55f, 60, Ease::kOutQuad}, {1, 0}};
  return {1.6,
          {{kPose, Channel::kX, way},
           {"shadow", Channel::kX, way},
           {kPose, Channel::kRotation, {{0, 0}, {0.4f, 14}, {0.55f, -20, Ease::kOutQuad}, {1, 0}}}}};
}

}  // namespace

void RoomCharacter::OnStarted() {
  // Looked up here and not in the constructor, because AddRoomCharacter adds the rig after the
  // controller.
  roleSkeleton = node().TryGet<Rig>();
  if (!roleSkeleton) return LogError("The character {} has no rig.", node().path());
  if (!animationNames.empty()) PlayClip(0);
}

void RoomCharacter::PlayClip(int next) {
  index = next;
  // The callback reads `index` when the clip ends, so it must be stored before playing. WhileAlive
  // keeps the callback from touching a character that is gone.
  roleSkeleton->Play(At(animationNames, index), WhileAlive([this] { PlayClip(NextIndex(index)); }));
}

int RoleAniCtrl::NextIndex(int current) const {
  if (current != 0 && current != 1) return current;
  // Reversed, clip 1 is the one to linger on: from 0 it goes straight back to 1, and from 1 a draw
  // of 7 leads to 0 while a draw of 3 repeats 1.
  const int lingering = isReverse ? 1 : 0;
  if (current != lingering) return lingering;
  return CosmeticRng().Int(1, 10) >= 6 ? 1 - lingering : lingering;
}

// Bowling is reached only from rest and always leads to the cheer, which repeats until a draw
// below 4 returns to rest.
int BaolingQiuAniCtrl::NextIndex(int current) const {
  switch (current) {
    case 0:
      return CosmeticRng().Int(0, 10) < 3 ? 1 : 0;
    case 1:
      return 2;
    case 2:
      return CosmeticRng().Int(0, 10) < 4 ? 0 : 2;
    default:
      return current;
  }
}

bool AddRoomCharacter(Node& figure, std::string_view motion) {
  using Names = std::vector<std::string>;
  if (motion == "role") {
    figure.Add<RoleAniCtrl>(Names{"rest", "frolic"}, false);
  } else if (motion == "eager_role") {
    // Both lists linger on "rest"; since play starts at index 0, this one opens with a frolic.
    figure.Add<RoleAniCtrl>(Names{"frolic", "rest"}, true);
  } else if (motion == "bowler") {
    figure.Add<BaolingQiuAniCtrl>(Names{"rest", "bowl", "cheer"});
  } else {
    // Leaves before any rig is added, so that AnimateProp can add its own.
    return false;
  }
  figure.Add<Rig>()
      .Define("rest", clips::Breathe(kPose, 2.8))
      .Define("frolic", Frolic())
      .Define("bowl", Bowl())
      .Define("cheer", clips::Hop(kPose, 50, 0.8));
  return true;
}

}  // namespace orvane
