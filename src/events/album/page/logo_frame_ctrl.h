#pragma once

#include "engine/scene/node.h"

namespace orvane {

/// Plays an animated frame: the rig on its node, whose variant N has the opening clip "N_1" and the loop "N_2".
class LogoFrameCtrl : public Component {
 public:
  static constexpr int kVariants = 3;

  /// From 0.
  void SetIndex(int index);

 private:
  void OnCreated() override { PlayOpening(); }
  void PlayOpening();
  void PlayLoop();

  int curIndex = 0;
  int loopCount = 0;  // Openings played.
};

}  // namespace orvane
