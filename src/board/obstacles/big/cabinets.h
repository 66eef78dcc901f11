#pragma once

#include <vector>

#include "board/obstacles/obstacle.h"

namespace orvane {

class Label;

/// Loses its doors to the first hit, and a book to each of the next ten.
class BookCabinetObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/book_cabinet";

  BookCabinetObs() : Obstacle(ObstacleKind::kBookCabinet) {}

  void Init(Cell cell);
  void SetLevel() override;

 private:
  std::vector<Handle<Node>> bookObj;
  Handle<Node> doors_;
};

/// Six balls behind a window that only a blast breaks.
class BasketBallObs : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/basketball";

  BasketBallObs() : Obstacle(ObstacleKind::kBasketball) {}

  void Init(Cell cell);
  bool MatchObs(PieceColor type, int index) override;
  void SetLevel() override;
  /// Where the ball that the last hit took flies off, from the centre of the anchor cell.
  Vec2 GetOffSet() const;

 private:
  Handle<Node> m_windowObj;
  std::vector<Handle<Node>> m_ballObjs;
};

/// Stays shut until energy balls have brought `m_type` down to 0. Four hits then fill its bottle, which bursts over
/// the whole board.
class EnergyBuilding : public Obstacle {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/EnergyBuilding";

  EnergyBuilding() : Obstacle(ObstacleKind::kEnergyBuilding) {}

  void Init(Cell cell, int type);
  bool MatchObs(PieceColor type, int index) override;
  /// Also shows a new charge.
  void SetLevel() override;

 private:
  void ShowCharge();

  Handle<Label> numText;
  Handle<Node> lianziObj;     ///< The shutter.
  Handle<Image> pingziImage;  ///< The bottle.
};

}  // namespace orvane
