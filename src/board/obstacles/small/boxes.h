#pragma once

#include "board/obstacles/obstacle.h"

namespace orvane {

/// The wooden box, the colour box and the mushroom.
class WoodObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "obstacle/wood";
  static constexpr int kMaxLevel = 5;

  WoodObs() : Obstacle(ObstacleKind::kBox) {}

  void Init(Cell cell, int level);
  void InitColorBox(PieceColor type, int lv);
  void InitMogu(Cell cell);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;

 private:
  void ShowStage();
};

/// A block that only blasts wear down.
class StoneObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "obstacle/stone";
  static constexpr int kMaxLevel = 5;

  StoneObs() : Obstacle(ObstacleKind::kStone) {}

  void Init(Cell cell, int level);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;
};

/// Two cells of popcorn, or one, thrown by the popcorn machine.
class PopcornBag : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/PopcornBag";

  PopcornBag() : Obstacle(ObstacleKind::kPopcornBag) {}

  void Init(Cell cell, PopcornBagShape type);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;

 private:
  void ShowStage();
};

/// The jam box: two cells that burst along their line at the third hit.
class GuojiangBox : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/GuojiangBox";

  GuojiangBox() : Obstacle(ObstacleKind::kJamBox) {}

  void Init(Cell cell, JamBoxShape type);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;

 private:
  void ShowStage();
};

}  // namespace orvane
