#pragma once

#include <vector>

#include "board/obstacles/obstacle.h"

namespace orvane {

class Rig;
class TextureScroller;

/// A saucer with three reels. A blast wakes it, each further hit spins a reel, and a move without a hit blanks them
/// again. The reels stop on `m_type`, which is one less than the SpecialType that it finally drops.
class AlienObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/AlienObs";

  AlienObs() : Obstacle(ObstacleKind::kAlien) {}

  void Init(Cell cell, int type);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;
  void AlienRollbackAction();
  void ResetStatus() { isReset = false; }

  bool isReset = false;  ///< Hit during this move.

 protected:
  void OnStarted() override;

 private:
  void Wake(int choices);

  Handle<Rig> m_skeleton;
  Handle<Image> pilot_;
  std::vector<Handle<TextureScroller>> boosters;
};

}  // namespace orvane
