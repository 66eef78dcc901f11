#pragma once

#include <vector>

#include "board/obstacles/obstacle.h"

namespace orvane {

/// Each hit turns one of its four heads into a flower, and a move without a hit turns one back.
class CactusObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/CactusObs";

  CactusObs() : Obstacle(ObstacleKind::kCactus) {}

  void Init(Cell cell);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;
  void ExtendCactusAction();

  bool isExtend = false;  ///< Hit during this move.

 protected:
  void OnStarted() override;

 private:
  std::vector<Handle<Node>> headObjs;
  std::vector<Handle<Node>> flowerObjs;
  int curLevel = 0;  ///< The level that it shows.
};

/// A flower of ten petals and a heart, and then a fruit among leaves that only blasts ripen.
class FlowerFruitObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/FlowerFruit";

  FlowerFruitObs() : Obstacle(ObstacleKind::kFlowerFruit) {}

  void Init(Cell cell);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;

 private:
  std::vector<Handle<Node>> petalObjs;
  std::vector<Handle<Node>> leafObjs;
  Handle<Node> stamenObj;
  Handle<Node> fruit_group_;
  Handle<Image> fruitImage;
};

}  // namespace orvane
