#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace orvane {

/// What a track moves. Offsets and rotation add to the part's rest pose; scale and alpha multiply it.
enum class Channel { kX, kY, kRotation, kScale, kScaleX, kScaleY, kAlpha };

struct Keyframe {
  /// A share of the clip's length, from 0 to 1.
  float at = 0;
  float value = 0;
  /// Of the way from the keyframe before.
  Ease ease = Ease::kInOutSine;
};

struct ClipTrack {
  /// The path of a node below the rig's own. Animate a child, so that tweens can move the rig's node freely.
  std::string part;
  Channel channel = Channel::kY;
  std::vector<Keyframe> keys;
};

struct Clip {
  double seconds = 1;
  std::vector<ClipTrack> tracks;
};

/// Both clips' tracks, over the length of the first.
Clip operator+(Clip clip, const Clip& other);

/// The clips that most characters and props share.
namespace clips {
Clip Still(double seconds = 1);
Clip Breathe(std::string part, double seconds = 2.4);
Clip Float(std::string part, float height = 12, double seconds = 2.4);
Clip Sway(std::string part, float degrees = 5, double seconds = 2.4);
Clip Spin(std::string part, double seconds = 1);
Clip Hop(std::string part, float height = 40, double seconds = 0.5);
Clip Shake(std::string part, float degrees = 10, double seconds = 0.4);
/// From nothing to a little over full size, and back to it.
Clip Pop(std::string part, double seconds = 0.35);
/// Swells and fades away.
Clip Vanish(std::string part, double seconds = 0.3);
/// A lid that flies up and tips back.
Clip Open(std::string part, float height = 80, double seconds = 0.6);
}  // namespace clips

/// The name of the material that the pictures of every rig draw with, and the program that it is meant for.
inline constexpr std::string_view kRigUiMaterial = "rig-ui-default";
inline constexpr std::string_view kRigUiShader = shaders::kPremultipliedAlpha;

/// The running app's material of the rigs' pictures. It begins unbound, so that they draw with the default program
/// until the loader of the bundle that carries it binds it to its program.
Material& RigUiMaterial();

/// A cut-out character or prop: named keyframe clips that move the pictures below its node. A clip that has played
/// once holds its last pose. Poses are worked out only for frames that are drawn. When it starts, the pictures below
/// it that have no material take the rigs' one.
class Rig : public Component {
 public:
  Rig();
  ~Rig() override;

  Rig& Define(std::string name, Clip clip);
  bool Has(std::string_view name) const;
  /// An unknown name is a fault, here and below.
  double Length(std::string_view name) const;

  /// Replaces what is playing or queued; a replaced clip's `on_done` never runs.
  void Play(std::string_view name, Callback on_done = {});
  void Loop(std::string_view name);
  /// After the current clip, or its current round, and those queued before.
  void Queue(std::string_view name, Callback on_done = {});
  void QueueLoop(std::string_view name);
  /// Back to the rest pose.
  void Stop();
  /// Empty when nothing was played.
  const std::string& current() const;
  /// From now on `follower` takes `part`'s place, turn, scale and opacity at every pose, within its own parent: a
  /// copy of a part, added after the clips were defined, keeps with it.
  void Follow(std::string_view part, std::string_view follower);
  void SetSpeed(float speed);

 private:
  void OnStarted() override;

  friend class RigPoser;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace orvane
