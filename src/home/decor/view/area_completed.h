#pragma once

#include "engine/animation/rig.h"
#include "engine/scene/task.h"

namespace orvane {

/// The celebration of a finished room, which a tap dismisses.
class AreaCompleted : public Component {
 public:
  static constexpr std::string_view kPath = "decor/AreaCompleted";
  static constexpr const char* kEnterClip = "complete1";
  static constexpr const char* kLeaveClip = "complete2";
  static constexpr const char* kStayClip = "complete3";

  explicit AreaCompleted(Handle<Rig> rig) : skeletonAni(std::move(rig)) {}

 private:
  void OnStarted() override;
  Task LaunchFireworks();
  void OnPointerClick();

  Handle<Rig> skeletonAni;
  /// Taps are accepted.
  bool isTouch = false;
};

void BuildAreaCompleted(Node& root);

}  // namespace orvane
