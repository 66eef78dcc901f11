#pragma once

#include "board/obstacles/obstacle.h"
#include "board/scene/object_look.h"

namespace orvane {

/// Fills up with every hit, throws three items at the third and starts over, until the level needs no more of them.
class ItemPot : public Obstacle {
 public:
  static constexpr int kHitsPerThrow = 3;

  void Init(Cell cell);
  void SetLevel() override;
  void Close() override;

 protected:
  /// `pictures` is followed by the hits still needed, or by 0 for the closed pot.
  ItemPot(ObstacleKind kind, std::string_view pictures, SquashShape squash = kBouncySquash)
      : Obstacle(kind), pictures_(pictures), squash_(squash) {}

 private:
  std::string_view pictures_;
  SquashShape squash_;
  Handle<Node> m_liziObj;  ///< The glitter over a pot that has been hit.
};

/// Throws pink pieces.
class MagicBox : public ItemPot {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/MagicBox";

  MagicBox() : ItemPot(ObstacleKind::kMagicHat, "element_pic/magic_hat_", kHatSquash) {}

  void InitMagic(Cell cell) { Init(cell); }
  void CloseMagicHat() { Close(); }
};

/// Throws carrots.
class CarrotPot : public ItemPot {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/CarrotPot";

  CarrotPot() : ItemPot(ObstacleKind::kCarrotPot, "element_pic/carrot_pot_") {}
};

/// Throws patches of grass.
class FlowerBed : public ItemPot {
 public:
  static constexpr std::string_view kTemplate = "vorn_element_prefabs/FlowerBed";

  FlowerBed() : ItemPot(ObstacleKind::kFlowerBed, "element_pic/flower_bed_") {}
};

}  // namespace orvane
