#pragma once

#include "board/obstacles/obstacle.h"
#include "board/scene/object_look.h"

namespace orvane {

/// A big obstacle that shows one whole picture for each number of hits left.
class StagedObstacle : public Obstacle {
 public:
  void Init(Cell cell);
  void SetLevel() override;

 protected:
  struct Stages {
    int hits = 0;
    std::string_view pictures;  ///< Followed by the stage, which is 1 before the first hit.
    ShakeRange shake = kHeavyShake;
    double matching_time = kMatchingTime;
  };

  StagedObstacle(ObstacleKind kind, Stages stages) : Obstacle(kind), stages_(stages) {}

 private:
  void ShowStage();

  Stages stages_;
};

/// A hedge that spreads grass floors when it is cut down.
class GrassObs : public StagedObstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/caopi";

  GrassObs();

  bool MatchObs(PieceColor type, int index) override;
};

/// A chest that only blasts break open.
class TrunkObs : public StagedObstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/trunk";

  TrunkObs();

  bool MatchObs(PieceColor type, int index) override;
};

/// Hatches three chicks.
class ChickHouseObs : public StagedObstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/chick_house";

  ChickHouseObs();

  bool MatchObs(PieceColor type, int index) override;
};

/// Fills up, and bursts into two popcorn bags.
class PopcornMachine : public StagedObstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/PopcornMachine";

  PopcornMachine();

  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;
};

/// A duck set in jelly, which frees three duck pieces.
class JellyDuck : public StagedObstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/JellyDuck";

  JellyDuck();

  void Init(Cell cell);
  bool MatchObs(PieceColor type, int index) override;
};

}  // namespace orvane
