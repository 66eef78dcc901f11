#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/render/graphic.h"

namespace orvane {

struct TrailStyle {
  /// The colour runs from the first at the node to the second at the far end.
  Color head;
  Color tail;
  float width = 40;
  /// Seconds for which a place that was passed stays lit.
  float life = 0.3f;
  /// What is strewn along the way.
  std::string_view mote = "kit/sparkle";
  Color mote_color;
  float mote_size = 26;
  float mote_life = 0.45f;
};

/// A comet's tail behind its node, whatever moves that node. It dies away when the node rests.
class MotionTrail : public Graphic {
 public:
  explicit MotionTrail(const TrailStyle& style) : style_(style) {}

  void Draw(Painter& painter) override;

 private:
  struct Sample {
    /// In canvas units, so that it stays put when the node moves on or changes its parent.
    Vec2 place;
    double time;
    uint64_t seed;
  };

  void OnStarted() override { SetUpdating(true); }
  void OnUpdate(float seconds) override;
  void DrawMotes(Painter& painter, const Affine& from_canvas) const;

  TrailStyle style_;
  /// Oldest first.
  std::deque<Sample> samples_;
};

}  // namespace orvane
