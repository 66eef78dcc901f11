#pragma once

#include "board/obstacles/obstacle.h"

namespace orvane {

/// One cell of a larger whole: a cup of a cupboard, a tile of an ice sheet, or a bubble of a bed curtain. For the
/// first two `m_type` is the group.
class LittleObstacle : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "obstacle/littleObs";

  LittleObstacle() : Obstacle(ObstacleKind::kCup) {}

  void InitCup(Cell cell, int type);
  void InitIcetorpedo(Cell cell, int type);
  void InitBubble(Cell cell);
  bool MatchObs(PieceColor type, int index) override;
  /// Whichever of the two below suits the form.
  void SetLevel() override;
  void DoIcetorpedo();
  void DoBubble();
};

/// A cup that needs no cupboard around it. No entry of a level file places it.
class CupBoard : public LittleObstacle {
 public:
  static constexpr std::string_view kTemplate = "obstacle/cupBoard";

  bool MatchObs(PieceColor /*type*/, int /*index*/) override { return true; }
};

/// Rides its track. Once eaten it rides on unseen, until the whole track goes.
class MacaroonObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/MacaroonObs";

  MacaroonObs() : Obstacle(ObstacleKind::kMacaroon) {}

  void Init(Cell cell);
  void SetLevel() override;
};

}  // namespace orvane
