#pragma once

#include <string_view>
#include <vector>

#include "engine/render/graphic.h"

namespace orvane {

struct PictureAsset;

/// A picture that grows or shrinks, quickly at first, while it fades away.
struct Flash {
  std::string_view picture;
  Color color;
  /// Its side at the start and at the end.
  float from = 0;
  float to = 0;
  float life = 0.3f;
  float delay = 0;
  /// Degrees over its life.
  float turn = 0;
};

/// Glows, shock waves and the like, from back to front. They are a function of the time since the node was shown, so
/// they cost nothing in a step that is not drawn.
class Flashes : public Graphic {
 public:
  /// With a `period` each of them plays again at that interval.
  explicit Flashes(std::vector<Flash> flashes, float period = 0) : flashes_(std::move(flashes)), period_(period) {}

  void Draw(Painter& painter) override;

 private:
  void OnShown() override;

  std::vector<Flash> flashes_;
  float period_;
  double start_time_ = 0;
};

}  // namespace orvane
