#pragma once

#include <string>
#include <vector>

#include "engine/animation/rig.h"

namespace orvane {

/// A decoration in a room's scene. Its first child marks the place of its buy button, and the others the points where
/// it sparkles.
class DecorObj : public Component {
 public:
  static constexpr const char* kRevealClip = "1";
  static constexpr const char* kFinishedClip = "2";
  static constexpr std::string_view kSparklePath = "game_prefabs/effects01";

  /// The `others` play the same clips as the object's own rig.
  DecorObj(std::string sound, std::vector<Handle<Rig>> others)
      : musicStr(std::move(sound)), otherSkeletons(std::move(others)) {}

  void ShowStatic();
  /// Plays the reveal, and gives its length in seconds.
  double ShowAni();
  void ShowEffect();
  /// Sparkles, and sends trails to the decoration view's progress bar.
  void ShowEffectAndFly();
  void ClearTracks() { m_skeleton->Stop(); }

 private:
  void OnCreated() override;
  void SendTrail(Vec2 from);

  Handle<Rig> m_skeleton;
  std::string musicStr;
  std::vector<Handle<Rig>> otherSkeletons;
  std::vector<Handle<Node>> sparkle_points_;
};

}  // namespace orvane
