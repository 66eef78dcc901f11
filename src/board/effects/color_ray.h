#pragma once

#include <string>

#include "board/model/piece_codes.h"
#include "engine/render/graphic.h"

namespace orvane {

struct PictureAsset;

/// A colour ball's ray: a crackling beam from where the node starts to where it has got.
class ColorRay : public Graphic {
 public:
  explicit ColorRay(Color tint) : tint_(tint) {}

  static std::string PathOf(PieceColor color);
  /// Seconds after Shoot at which the ray reaches its target.
  static double ArrivalTime(double linger);

  /// Travels to `target`, lingers there, fades and destroys itself.
  void Shoot(Vec2 target, double linger);

  void Draw(Painter& painter) override;

 private:
  Color tint_;
  Vec2 origin_{0, 0};
  float phase_ = 0;
};

}  // namespace orvane
