#pragma once

#include "board/obstacles/obstacle.h"

namespace orvane {

/// Gives a slice of toast for every hit, until it is closed.
class ToasterObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "obstacle/toaster";

  ToasterObs() : Obstacle(ObstacleKind::kToaster) {}

  void Init(Cell cell);
  void SetLevel() override;
  void Close() override { CloseToaster(); }
  void CloseToaster();
};

/// Gives a cookie for every hit.
class CookieBox : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/CookieBox";

  CookieBox() : Obstacle(ObstacleKind::kToaster) {}

  void InitCookieBox(Cell cell);
  void SetLevel() override;

 private:
  Handle<Image> lid_;
};

/// Brews a coffee for every blast.
class CoffeeMachine : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/CoffeeMachine";

  CoffeeMachine() : Obstacle(ObstacleKind::kCoffeeMachine) {}

  void Init(Cell cell);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;

 private:
  TimerId brewing_;
};

}  // namespace orvane
