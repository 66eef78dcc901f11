#pragma once

#include "board/obstacles/obstacle.h"

namespace orvane {

class Label;

/// A two-cell launcher that fires along its line once enough pieces of its colour, `m_type`, have reached it.
class MissileObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/MissileObs";

  MissileObs() : Obstacle(ObstacleKind::kMissile) {}

  void Init(Cell cell, PieceColor type);
  /// `n` is the number of pieces that it wants; with 0 it never fires.
  void SetDirection(MissileDirection dir, int n);
  /// One piece has arrived.
  void SetTarget();
  /// Plays the launch, after which the missile destroys itself.
  void DoMissile();

  int m_num = 0;     ///< Pieces still to arrive.
  int m_curNum = 0;  ///< Pieces still to be sent.
  MissileDirection m_direction = MissileDirection::kUp;

 private:
  void SmokeAction();
  void ClearSmokeEff();

  Handle<Label> m_numText;
  Handle<Node> m_smokeRoot;
  bool isSmoking = false;
};

/// From a missile's anchor to its nose.
Cell StepOf(MissileDirection direction);

}  // namespace orvane
