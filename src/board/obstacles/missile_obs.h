#pragma once

#include "board/obstacles/obstacle.h"

namespace orvane {

/// A two-cell launcher that fires along its line once enough pieces of its colour, `m_type`, have reached it.
class MissileObs : public Obstacle {
 public:
  MissileObs() : Obstacle(ObstacleKind::kMissile) {}

  /// One piece has arrived.
  void SetTarget();
  /// Plays the launch, after which the missile destroys itself.
  void DoMissile();

  int m_num = 0;     ///< Pieces still to arrive.
  int m_curNum = 0;  ///< Pieces still to be sent.
  MissileDirection m_direction = MissileDirection::kUp;
};

}  // namespace orvane
