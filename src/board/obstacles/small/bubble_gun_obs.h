#pragma once

#include "board/obstacles/obstacle.h"

namespace orvane {

/// One cell of a bubble gun: a head, or a piece of the tube along which two heads close in on each other. `m_type` is
/// its TrackPart, and `m_level` a head's GunHeading or the tube's shape: 1 and 2 upright and 3 and 4 level for a
/// body; up-right, up-left, down-right and down-left for a corner.
class BubbleGunObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/BubbleGun";

  BubbleGunObs() : Obstacle(ObstacleKind::kBubbleGun) {}

  void Init(Cell cell, TrackPart type, int level);
  /// Points a head along its heading, with `ani` in a quick turn.
  void InitHead(bool ani);
  /// Turns the picture back to the way it was drawn.
  void ResetHead();
  bool MatchObs(PieceColor type, int index) override;
};

}  // namespace orvane
